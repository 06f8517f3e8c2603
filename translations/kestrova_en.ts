<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>AbilityWords</name>
    <message>
        <source>逃げ</source>
        <translation>front-runner</translation>
    </message>
    <message>
        <source>先行</source>
        <translation>stalker</translation>
    </message>
    <message>
        <source>差し</source>
        <translation>closer</translation>
    </message>
    <message>
        <source>追込</source>
        <translation>deep closer</translation>
    </message>
    <message>
        <source>影響</source>
        <translation>specialist</translation>
    </message>
    <message>
        <source>万能</source>
        <translation>versatile</translation>
    </message>
    <message>
        <source>得意</source>
        <translation>good</translation>
    </message>
    <message>
        <source>こなす</source>
        <translation>copes</translation>
    </message>
    <message>
        <source>下手</source>
        <translation>poor</translation>
    </message>
    <message>
        <source>得意だが芝が下手</source>
        <translation>good, but poor on turf</translation>
    </message>
</context>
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
    <message>
        <source>能力</source>
        <translation>Abilities</translation>
    </message>
    <message>
        <source>%1&#x3000;%2
%3・%4
父 %5 × 母 %6
%7</source>
        <comment>post, name; sex, coat; sire, dam; abilities</comment>
        <translation>%1 · %2
%4 %3
by %5 out of %6
%7</translation>
    </message>
    <message>
        <source>ほか %1 枚</source>
        <translation>and %1 more</translation>
    </message>
    <message>
        <source>８枠より後ろには枠がないため、次の画像は読み込みませんでした。
%1</source>
        <translation>There is no gate after gate 8, so these pictures were not loaded:
%1</translation>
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
    <name>kestrova::GatePicture</name>
    <message>
        <source>読み込み中…</source>
        <translation>Loading...</translation>
    </message>
</context>
<context>
    <name>kestrova::HorseCard</name>
    <message>
        <source>%1 から %2 まで</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>前半から飛ばし、後半はやや落ちる</source>
        <translation>Goes hard early and fades a little late</translation>
    </message>
    <message>
        <source>前半は控えて、後半に伸びる</source>
        <translation>Settles early, then runs on late</translation>
    </message>
    <message>
        <source>前半は後ろから、後半に大きく伸びる</source>
        <translation>Comes from the back with a strong late run</translation>
    </message>
    <message>
        <source>前半も後半も同じ速さで走る</source>
        <translation>Runs at the same pace early and late</translation>
    </message>
    <message>
        <source>ダートでは力が増す</source>
        <translation>Stronger on dirt</translation>
    </message>
    <message>
        <source>ダートでは力が落ちる</source>
        <translation>Weaker on dirt</translation>
    </message>
    <message>
        <source>ダートでは力が増し、芝では落ちる</source>
        <translation>Stronger on dirt, weaker on turf</translation>
    </message>
    <message>
        <source>芝でもダートでも変わらない</source>
        <translation>The same on turf and on dirt</translation>
    </message>
    <message>
        <source>能力</source>
        <translation>Abilities</translation>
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
        <source>スタミナが続く間の、最後の直線の速さ</source>
        <translation>Its speed in the straight, while its stamina lasts</translation>
    </message>
    <message>
        <source>スタミナ</source>
        <translation>Stamina</translation>
    </message>
    <message>
        <source>距離が長いほど要る。足りないと後半が鈍る</source>
        <translation>Longer races need more; short of it, it tires late</translation>
    </message>
    <message>
        <source>勝負根性</source>
        <translation>Fighting spirit</translation>
    </message>
    <message>
        <source>最後の直線で競り合う強さ</source>
        <translation>How hard it fights in a duel up the straight</translation>
    </message>
    <message>
        <source>距離適性</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>スタミナが距離に比べて余りすぎると鈍る</source>
        <translation>Dulled when its stamina far outlasts the distance</translation>
    </message>
    <message>
        <source>どの距離でも力を出せる</source>
        <translation>Runs its race over any distance</translation>
    </message>
    <message>
        <source>ダート適性</source>
        <translation>Dirt</translation>
    </message>
    <message>
        <source>父 %1 × 母 %2</source>
        <translation>by %1 out of %2</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>%1（%2 から %3 まで）</source>
        <translation>%1 (%2 to %3)</translation>
    </message>
    <message>
        <source>%1&#x3000;末脚%2&#x3000;スタミナ%3&#x3000;根性%4&#x3000;距離%5&#x3000;ダート%6</source>
        <translation>%1 · speed %2 · stamina %3 · spirit %4 · distance: %5 · dirt: %6</translation>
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
