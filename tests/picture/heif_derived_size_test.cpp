// SPDX-License-Identifier: GPL-3.0-or-later
// HEIF grids and overlays whose own data declare a larger picture than their size property:
// the declared size is read before decoding, and a picture too large is refused unmade.

#include "picture/heif_derived_size.h"
#include "picture/picture_decoder.h"
#include "picture/picture_error.h"
#include "tests/picture/picture_fixture.h"
#include "tests/support/heif_bytes.h"

#include <gtest/gtest.h>

namespace kestrova::testing {
namespace {

TEST(HeifDerivedSize, IsReadWhereverTheItemDataLie)
{
    struct Case {
        const char* name;
        DerivedPicture picture;
        uint64_t pixels;
    };
    for (const Case& c :
         {Case{"grid, 16-bit sizes, in the item data box", {"grid", 24950, 26982, false, true}, 673200900},
          Case{"grid, 32-bit sizes, in the file", {"grid", 100000, 100000, true, false}, 10000000000},
          Case{"overlay, 16-bit sizes, in the file", {"iovl", 6000, 6000, false, false}, 36000000},
          Case{"overlay, 32-bit sizes, in the item data box", {"iovl", 7, 9, true, true}, 63},
          Case{"grid in two extents, in the file", {"grid", 24950, 26982, false, false, Extents::kTwoOutOfOrder}, 673200900},
          Case{"overlay in two extents, in the item data box", {"iovl", 100000, 3, true, true, Extents::kTwoOutOfOrder}, 300000},
          Case{"grid behind an empty extent", {"grid", 24950, 26982, false, false, Extents::kEmptyFirst}, 673200900},
          Case{"grid behind an extent beyond the item data box",
               {"grid", 24950, 26982, false, true, Extents::kBeyondFirst},
               673200900}}) {
        EXPECT_EQ(LargestDerivedPixels(HeifOfDerived(c.picture)), c.pixels) << c.name;
    }
    // Boxes in the way: a box of no type, and a meta box that declares a small picture before or
    // after the one that declares the large.
    const QByteArray file = HeifOfDerived({"grid", 24950, 26982, false, true});
    const QByteArray small = HeifOfDerived({"grid", 64, 64, false, true});
    const qsizetype metaAt = 24;  // after the file type box
    const auto metaOf = [&](const QByteArray& heif) { return heif.mid(metaAt, heif.indexOf("mdat") - 4 - metaAt); };
    EXPECT_EQ(LargestDerivedPixels(file.left(metaAt) + Big32(8) + QByteArray(4, '\0') + file.mid(metaAt)), 673200900u)
        << "behind a box of no type";
    EXPECT_EQ(LargestDerivedPixels(file.left(metaAt) + metaOf(small) + file.mid(metaAt)), 673200900u)
        << "in the second of two meta boxes";
    EXPECT_EQ(LargestDerivedPixels(file.left(metaAt) + metaOf(file) + metaOf(small) + file.mid(metaAt + metaOf(file).size())),
              673200900u)
        << "in the first of two meta boxes";
    EXPECT_EQ(LargestDerivedPixels(FileBytes(CommittedPicture("meadow.heic"))), 40u * 30) << "the grid an encoder wrote";
    EXPECT_EQ(LargestDerivedPixels(FileBytes(CommittedPicture("meadow.avif"))), 0u) << "one coded picture, nothing derived";
}

TEST(HeifDerivedSize, TellsWhetherTheFirstPictureIsAGrid)
{
    EXPECT_TRUE(PrimaryIsGrid(FileBytes(CommittedPicture("meadow.heic")))) << "the grid an encoder wrote";
    EXPECT_FALSE(PrimaryIsGrid(FileBytes(CommittedPicture("meadow.avif")))) << "one coded picture";
    EXPECT_TRUE(PrimaryIsGrid(HeifOfDerived({"grid", 64, 64, false, true})));
    EXPECT_FALSE(PrimaryIsGrid(HeifOfDerived({"iovl", 64, 64, false, true}))) << "an overlay";
    const QByteArray grid = HeifOfDerived({"grid", 64, 64, false, false});
    EXPECT_FALSE(PrimaryIsGrid(grid.left(grid.indexOf("pitm") + 8))) << "cut off in the primary item box";
}

TEST(HeifDerivedSize, AFileCutAnywhereNeverReadsSmaller)
{
    for (const bool inItemData : {true, false}) {
        const QByteArray file = HeifOfDerived({"grid", 24950, 26982, false, inItemData});
        for (qsizetype size = 0; size < file.size(); ++size) {
            const uint64_t pixels = LargestDerivedPixels(file.left(size));
            EXPECT_TRUE(pixels == 0 || pixels >= 673200900) << size << " bytes: " << pixels;
        }
    }
}

std::string RefusalOf(const QByteArray& file)
{
    try {
        DecodePicture(file, {});
    } catch (const PictureError& error) {
        return error.what();
    }
    return "decoded";
}

// An item location box whose field sizes a decoder may read otherwise than the standard:
// `sizes` replaces the byte that gives the base offset's and the index's sizes.
QByteArray WithLocationSizes(QByteArray file, char sizes)
{
    file[file.indexOf("iloc") + 4 + 4 + 1] = sizes;
    return file;
}

TEST(HeifDerivedSize, AGridDeclaringTooManyPixelsIsRefusedBeforeDecoding)
{
    for (const bool inItemData : {true, false}) {
        for (const Extents extents : {Extents::kOne, Extents::kTwoOutOfOrder, Extents::kEmptyFirst, Extents::kBeyondFirst}) {
            // In the file, an extent past its end makes libheif refuse the file as it reads it.
            const bool unreadable = !inItemData && extents == Extents::kBeyondFirst;
            EXPECT_EQ(RefusalOf(HeifOfDerived({"grid", 24950, 26982, false, inItemData, extents})),
                      unreadable ? "not a picture" : "picture too large")
                << "in the item data box: " << inItemData << ", extents " << int(extents);
        }
    }
    const QByteArray file = HeifOfDerived({"grid", 24950, 26982, false, true});
    EXPECT_EQ(RefusalOf(WithLocationSizes(file, 0x20)), "picture too large") << "a base offset of 2 bytes";
    EXPECT_EQ(RefusalOf(WithLocationSizes(file, 0x04)), "picture too large") << "an index in version 1";
    EXPECT_EQ(RefusalOf(HeifOfDerived({"grid", 64, 64, false, true})), "cannot decode the picture")
        << "within the limit, the empty tile is what fails";
}

}  // namespace
}  // namespace kestrova::testing
