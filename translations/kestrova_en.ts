<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>Coat</name>
    <message>
        <source>鹿毛</source>
        <translation>bay</translation>
    </message>
    <message>
        <source>栗毛</source>
        <translation>chestnut</translation>
    </message>
    <message>
        <source>黒鹿毛</source>
        <translation>dark bay</translation>
    </message>
    <message>
        <source>芦毛</source>
        <translation>grey</translation>
    </message>
    <message>
        <source>栃栗毛</source>
        <translation>dark chestnut</translation>
    </message>
    <message>
        <source>青鹿毛</source>
        <translation>brown</translation>
    </message>
    <message>
        <source>青毛</source>
        <translation>black</translation>
    </message>
    <message>
        <source>白毛</source>
        <translation>white</translation>
    </message>
</context>
<context>
    <name>Coat, abbreviated</name>
    <message>
        <source>鹿毛</source>
        <translation>b</translation>
    </message>
    <message>
        <source>栗毛</source>
        <translation>ch</translation>
    </message>
    <message>
        <source>黒鹿毛</source>
        <translation>dk b</translation>
    </message>
    <message>
        <source>芦毛</source>
        <translation>gr</translation>
    </message>
    <message>
        <source>栃栗毛</source>
        <translation>dk ch</translation>
    </message>
    <message>
        <source>青鹿毛</source>
        <translation>br</translation>
    </message>
    <message>
        <source>青毛</source>
        <translation>bl</translation>
    </message>
    <message>
        <source>白毛</source>
        <translation>wh</translation>
    </message>
</context>
<context>
    <name>Course</name>
    <message>
        <source>芝1200m</source>
        <translation>Turf&#x200a;1200m</translation>
    </message>
    <message>
        <source>芝2000m</source>
        <translation>Turf&#x200a;2000m</translation>
    </message>
    <message>
        <source>芝3000m</source>
        <translation>Turf&#x200a;3000m</translation>
    </message>
    <message>
        <source>ﾀﾞｰﾄ2000m</source>
        <translation>Dirt&#x200a;2000m</translation>
    </message>
    <message>
        <source>芝%1m</source>
        <translation>Turf %1m</translation>
    </message>
    <message>
        <source>ダート%1m</source>
        <translation>Dirt %1m</translation>
    </message>
</context>
<context>
    <name>FatalError</name>
    <message>
        <source>実行エラー</source>
        <translation>Run-time Error</translation>
    </message>
    <message>
        <source>予期せぬエラーが発生しました。<byte value="xd"/>
強制終了します。</source>
        <translation>An unexpected error has occurred.<byte value="xd"/>
The game will now close.</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>画像ファイル (%1);;すべてのファイル (*)</source>
        <translation>Picture files (%1);;All files (*)</translation>
    </message>
    <message>
        <source>画像ファイルを開く</source>
        <translation>Open Picture File</translation>
    </message>
</context>
<context>
    <name>Margin</name>
    <message>
        <source>同着</source>
        <translation>dead heat</translation>
    </message>
    <message>
        <source>ハナ</source>
        <translation>nose</translation>
    </message>
    <message>
        <source>アタマ</source>
        <translation>head</translation>
    </message>
    <message>
        <source>首</source>
        <translation>neck</translation>
    </message>
    <message>
        <source>1/4</source>
        <translation>¼ length</translation>
    </message>
    <message>
        <source>1/2</source>
        <translation>½ length</translation>
    </message>
    <message>
        <source>3/4</source>
        <translation>¾ length</translation>
    </message>
    <message>
        <source>大差</source>
        <translation>distance</translation>
    </message>
    <message numerus="yes">
        <source>%n馬身</source>
        <translation>
            <numerusform>%n length</numerusform>
            <numerusform>%n lengths</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OfferedPictures</name>
    <message>
        <source>名無し%1</source>
        <comment>a horse&apos;s name</comment>
        <translation>Unnamed %1</translation>
    </message>
</context>
<context>
    <name>Sex</name>
    <message>
        <source>牡</source>
        <translation>colt</translation>
    </message>
    <message>
        <source>牝</source>
        <translation>filly</translation>
    </message>
    <message>
        <source>ｾﾝ</source>
        <translation>gelding</translation>
    </message>
</context>
<context>
    <name>Sex, abbreviated</name>
    <message>
        <source>牡</source>
        <translation>c</translation>
    </message>
    <message>
        <source>牝</source>
        <translation>f</translation>
    </message>
    <message>
        <source>ｾﾝ</source>
        <translation>g</translation>
    </message>
</context>
<context>
    <name>kestrova::FrmHyo</name>
    <message>
        <source>血統表</source>
        <translation>Pedigree</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>片側で重複</source>
        <translation>One-side cross</translation>
    </message>
    <message>
        <source>両側で重複</source>
        <translation>Both-side cross</translation>
    </message>
</context>
<context>
    <name>kestrova::FrmMain</name>
    <message>
        <source>Kestrova２（Ver1.0）</source>
        <translation>Kestrova 2 (Ver. 1.0)</translation>
    </message>
    <message>
        <source>レース開始</source>
        <translation>Start Race</translation>
    </message>
    <message>
        <source>距離</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>詳細情報</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>血統表</source>
        <translation>Pedigree</translation>
    </message>
    <message>
        <source>%1枠</source>
        <translation>Gate %1</translation>
    </message>
    <message>
        <source>画像ファイルをここにドラッグしてください。
ダブルクリックか Enter でファイルを選べます。
Ctrl+V で貼り付けることもできます。</source>
        <translation>Drag a picture file here.
Double-click or press Enter to choose a file.
Ctrl+V pastes a picture, too.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>post, horse&apos;s name</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1&#x3000;%2
%3・%4
父 %5 × 母 %6</source>
        <comment>post, name; sex, coat; sire, dam</comment>
        <translation>%1 · %2
%4 %3
by %5 out of %6</translation>
    </message>
    <message>
        <source>エラー</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>このファイルは、読込めません。</source>
        <translation>This file cannot be read.</translation>
    </message>
    <message>
        <source>画像を８頭分選択してください。</source>
        <translation>Choose a picture for each of the eight horses.</translation>
    </message>
</context>
<context>
    <name>kestrova::FrmResult</name>
    <message>
        <source>1着</source>
        <translation>1st</translation>
    </message>
    <message>
        <source>2着</source>
        <translation>2nd</translation>
    </message>
    <message>
        <source>3着</source>
        <translation>3rd</translation>
    </message>
    <message>
        <source>4着</source>
        <translation>4th</translation>
    </message>
    <message>
        <source>5着</source>
        <translation>5th</translation>
    </message>
    <message>
        <source>6着</source>
        <translation>6th</translation>
    </message>
    <message>
        <source>7着</source>
        <translation>7th</translation>
    </message>
    <message>
        <source>8着</source>
        <translation>8th</translation>
    </message>
    <message>
        <source>レース結果</source>
        <translation>Race Result</translation>
    </message>
    <message>
        <source>戻る</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>%1&#x3000;%2枠&#x3000;%3</source>
        <comment>place, post, name</comment>
        <translation>%1 · Gate %2 · %3</translation>
    </message>
</context>
<context>
    <name>kestrova::FrmSelect</name>
    <message>
        <source>馬名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>性別</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>毛色</source>
        <translation>Coat</translation>
    </message>
    <message>
        <source>父馬</source>
        <translation>Sire</translation>
    </message>
    <message>
        <source>母馬</source>
        <translation>Dam</translation>
    </message>
    <message>
        <source>脚質</source>
        <translation>Running style</translation>
    </message>
    <message>
        <source>末脚スピード</source>
        <translation>Closing speed</translation>
    </message>
    <message>
        <source>勝負根性</source>
        <translation>Fighting spirit</translation>
    </message>
    <message>
        <source>スタミナ(20～40)</source>
        <translation>Stamina (20–40)</translation>
    </message>
    <message>
        <source>距離適性(0:影響 1:万能)</source>
        <translation>Distance (0: suited 1: any)</translation>
    </message>
    <message>
        <source>ダート適性</source>
        <translation>Dirt aptitude</translation>
    </message>
    <message>
        <source>デバック用</source>
        <translation>For Debugging</translation>
    </message>
    <message>
        <source>距離</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>芝</source>
        <translation>Turf</translation>
    </message>
    <message>
        <source>ダート</source>
        <translation>Dirt</translation>
    </message>
    <message>
        <source>×100</source>
        <translation>×100</translation>
    </message>
    <message>
        <source>値を反映する</source>
        <translation>Apply Values</translation>
    </message>
    <message>
        <source>0：得意 １：こなす 2：下手 3：得意だが芝が下手</source>
        <translation>0: good 1: copes 2: poor 3: good, but poor on turf</translation>
    </message>
</context>
<context>
    <name>kestrova::StartupCheck</name>
    <message>
        <source>The stud book cannot be read. Missing or unreadable:
%1</source>
        <translation>The stud book cannot be read. Missing or unreadable:
%1</translation>
    </message>
</context>
</TS>
