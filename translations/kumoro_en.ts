<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ja_JP">
<context>
    <name>GpsProfile</name>
    <message>
        <source>標高の記録がありません</source>
        <translation>No elevations recorded</translation>
    </message>
</context>
<context>
    <name>MountainListDock</name>
    <message>
        <source>山リスト</source>
        <translation>Mountain List</translation>
    </message>
    <message>
        <source>書き出し</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>絞り込み</source>
        <translation>Filter</translation>
    </message>
</context>
<context>
    <name>MountainSearchBox</name>
    <message>
        <source>山を検索</source>
        <translation>Find a mountain</translation>
    </message>
    <message>
        <source>山名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>よみ</source>
        <translation>Reading</translation>
    </message>
    <message>
        <source>標高</source>
        <translation>Elevation</translation>
    </message>
    <message>
        <source>都道府県</source>
        <translation>Prefecture</translation>
    </message>
    <message>
        <source>山名・よみで山を探します (Ctrl+F)</source>
        <translation>Finds a mountain by its name or reading, in kana or romaji (Ctrl+F)</translation>
    </message>
    <message>
        <source>山岳データベースが読み込まれていないため、検索できません</source>
        <translation>No mountain database is loaded, so there is nothing to search</translation>
    </message>
    <message>
        <source>該当する山はありません</source>
        <translation>No mountain matches</translation>
    </message>
    <message>
        <source>抽出条件外</source>
        <translation>Not extracted</translation>
    </message>
</context>
<context>
    <name>climb_controls</name>
    <message>
        <source>登頂済み</source>
        <translation>Climbed</translation>
    </message>
    <message>
        <source>メモ</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>保存できません: </source>
        <translation>Cannot be saved: </translation>
    </message>
    <message>
        <source>メモ（%1字まで）</source>
        <translation>Memo (up to %1 characters)</translation>
    </message>
</context>
<context>
    <name>climb_log_file</name>
    <message>
        <source>通常のファイルではありません</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます（%1 バイト、上限 %2 バイト）</source>
        <translation>the file is too large (%1 bytes, at most %2 bytes)</translation>
    </message>
    <message>
        <source>開けません（%1）</source>
        <translation>cannot be opened (%1)</translation>
    </message>
    <message>
        <source>読めません（%1）</source>
        <translation>cannot be read (%1)</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます（上限 %1 バイト）</source>
        <translation>the file is too large (at most %1 bytes)</translation>
    </message>
    <message>
        <source>UTF-8 の文字として読めないバイトがあります</source>
        <translation>it holds bytes that are not UTF-8 text</translation>
    </message>
    <message>
        <source>見出しの行が %1 ではありません</source>
        <translation>the heading line is not %1</translation>
    </message>
    <message>
        <source>項目が %1 個あります（%2 個のはずです）</source>
        <translation>the line has %1 items (%2 expected)</translation>
    </message>
    <message>
        <source>山名がありません</source>
        <translation>the mountain name is missing</translation>
    </message>
    <message>
        <source>緯度 &quot;%1&quot; が正しくありません</source>
        <translation>the latitude &quot;%1&quot; is not valid</translation>
    </message>
    <message>
        <source>経度 &quot;%1&quot; が正しくありません</source>
        <translation>the longitude &quot;%1&quot; is not valid</translation>
    </message>
    <message>
        <source>日付 &quot;%1&quot; が正しくありません（YYYY-MM-DD）</source>
        <translation>the date &quot;%1&quot; is not valid (YYYY-MM-DD)</translation>
    </message>
    <message>
        <source>同じ山（山名と位置）が二度記録されています</source>
        <translation>the same mountain (name and position) is recorded twice</translation>
    </message>
    <message>
        <source>%1 の名前を変えられません</source>
        <translation>%1 cannot be renamed</translation>
    </message>
    <message>
        <source>登頂記録のファイルを読めませんでした。<byte value="xd"/>
</source>
        <translation>The climb log file could not be read.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>%1 行目: </source>
        <translation>Line %1: </translation>
    </message>
    <message>
        <source>元のファイルは<byte value="xd"/>
%1<byte value="xd"/>
としてそのまま残し、新しい記録を始めます。</source>
        <translation>The original file is kept unchanged as<byte value="xd"/>
%1<byte value="xd"/>
and a new log is started.</translation>
    </message>
    <message>
        <source>%1。<byte value="xd"/>
元のファイルを上書きしないよう、この実行中の登頂記録は保存しません。</source>
        <translation>%1.<byte value="xd"/>
So that the original file is not overwritten, climbs are not saved while Kumoro runs this time.</translation>
    </message>
    <message>
        <source>山名か読みが %1 字を超えています</source>
        <translation>the name or reading is longer than %1 characters</translation>
    </message>
    <message>
        <source>メモが %1 字を超えています</source>
        <translation>the memo is longer than %1 characters</translation>
    </message>
</context>
<context>
    <name>climb_report</name>
    <message>
        <source>日本百名山</source>
        <translation>100 Famous Mountains</translation>
    </message>
    <message>
        <source>日本二百名山</source>
        <translation>200 Famous Mountains</translation>
    </message>
    <message>
        <source>日本三百名山</source>
        <translation>300 Famous Mountains</translation>
    </message>
    <message>
        <source>登頂日</source>
        <translation>Date climbed</translation>
    </message>
    <message>
        <source>山名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>読み</source>
        <translation>Reading</translation>
    </message>
    <message>
        <source>標高</source>
        <translation>Elevation</translation>
    </message>
    <message>
        <source>所在地</source>
        <translation>Prefecture</translation>
    </message>
    <message>
        <source>名山</source>
        <translation>Famous</translation>
    </message>
    <message>
        <source>メモ</source>
        <translation>Memo</translation>
    </message>
</context>
<context>
    <name>climb_store</name>
    <message>
        <source>登頂記録のファイルが読めないため保存できません</source>
        <translation>Cannot be saved, because the climb log file could not be read</translation>
    </message>
    <message>
        <source>。</source>
        <translation>.</translation>
    </message>
    <message>
        <source>登頂日 %1 は今日より後の日付です</source>
        <translation>the date climbed %1 is after today</translation>
    </message>
    <message>
        <source>山名か読みが %1 字を超えています</source>
        <translation>the name or reading is longer than %1 characters</translation>
    </message>
    <message>
        <source>メモが %1 字を超えています</source>
        <translation>the memo is longer than %1 characters</translation>
    </message>
    <message>
        <source>フォルダ %1 を作れません。</source>
        <translation>The folder %1 cannot be made.</translation>
    </message>
    <message>
        <source>登頂記録のファイルを他の Kumoro が使用中です。</source>
        <translation>Another Kumoro is using the climb log file.</translation>
    </message>
    <message>
        <source>フォルダ %1 に書き込めません。</source>
        <translation>The folder %1 cannot be written.</translation>
    </message>
    <message>
        <source>%1 行目: </source>
        <translation>Line %1: </translation>
    </message>
    <message>
        <source>登頂記録のファイルが読めません（%1%2）。</source>
        <translation>The climb log file cannot be read (%1%2).</translation>
    </message>
    <message>
        <source>登頂記録が大きくなりすぎます（上限 %1 バイト）。</source>
        <translation>The climb log would grow too large (at most %1 bytes).</translation>
    </message>
</context>
<context>
    <name>csv_text</name>
    <message>
        <source>引用符が閉じていません</source>
        <translation>a quotation mark is not closed</translation>
    </message>
    <message>
        <source>引用符のあとに余計な文字があります</source>
        <translation>there are characters after a closing quotation mark</translation>
    </message>
    <message>
        <source>引用符のない項目に引用符があります</source>
        <translation>an unquoted item holds a quotation mark</translation>
    </message>
</context>
<context>
    <name>data_file</name>
    <message>
        <source>ファイル読み込み中にエラーが発生しました<byte value="xd"/>読み込みファイルは山岳データベースでない<byte value="xd"/>可能性があります。<byte value="xd"/>設定メニューで正しいデータファイル名を<byte value="xd"/>入力して下さい。</source>
        <translation>An error occurred while reading the file.<byte value="xd"/>The file may not be<byte value="xd"/>a mountain database.<byte value="xd"/>Please enter the right data file name<byte value="xd"/>in the Settings menu.</translation>
    </message>
    <message>
        <source>%1 はファイルではありません。</source>
        <translation>%1 is not a file.</translation>
    </message>
    <message>
        <source>%1が大きすぎます。<byte value="xd"/>%2</source>
        <translation>%1 is too large.<byte value="xd"/>%2</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>KUMORO ヴァージョン情報</source>
        <translation>About KUMORO</translation>
    </message>
    <message>
        <source>日本の山岳地図ビューア</source>
        <translation>Mountain map viewer of Japan</translation>
    </message>
    <message>
        <source>出典：国土地理院 日本の主な山岳一覧</source>
        <translation>Source: GSI list of major mountains of Japan</translation>
    </message>
    <message>
        <source>地図 GSHHG/ETOPO5/N.Earth</source>
        <translation>Map GSHHG/ETOPO5/N.Earth</translation>
    </message>
    <message>
        <source>町名 GeoNames (CC BY 4.0)</source>
        <translation>Towns GeoNames (CC BY 4.0)</translation>
    </message>
</context>
<context>
    <name>frmClimbs</name>
    <message>
        <source>登頂記録</source>
        <translation>Climb Log</translation>
    </message>
    <message>
        <source>登頂日</source>
        <translation>Date climbed</translation>
    </message>
    <message>
        <source>山名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>標高</source>
        <translation>Elevation</translation>
    </message>
    <message>
        <source>所在地</source>
        <translation>Prefecture</translation>
    </message>
    <message>
        <source>名山</source>
        <translation>Famous</translation>
    </message>
    <message>
        <source>メモ</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>CSVで書き出し(&amp;C)...</source>
        <translation>Export &amp;CSV...</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>登頂した山 合計 %1</source>
        <translation>Mountains climbed: %1 in all</translation>
    </message>
    <message>
        <source>(CSV形式)</source>
        <translation>(CSV)</translation>
    </message>
    <message>
        <source>登頂記録.csv</source>
        <translation>climbs.csv</translation>
    </message>
    <message>
        <source>登頂記録の書き出し</source>
        <translation>Export the Climb Log</translation>
    </message>
    <message>
        <source>緯度</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>経度</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>CSVファイルに書き出しました（%1山）：%2</source>
        <translation>Wrote a CSV file (%1 summits): %2</translation>
    </message>
</context>
<context>
    <name>frmDatExt</name>
    <message>
        <source>一等三角本点</source>
        <translation>1st-order main</translation>
    </message>
    <message>
        <source>一等三角補点</source>
        <translation>1st-order auxiliary</translation>
    </message>
    <message>
        <source>二等三角点</source>
        <translation>2nd order</translation>
    </message>
    <message>
        <source>三等三角点</source>
        <translation>3rd order</translation>
    </message>
    <message>
        <source>四等三角点</source>
        <translation>4th order</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>None</translation>
    </message>
    <message>
        <source>データ抽出</source>
        <translation>Extract Data</translation>
    </message>
    <message>
        <source>登頂</source>
        <translation>Climbed</translation>
    </message>
    <message>
        <source>すべて</source>
        <translation>All</translation>
    </message>
    <message>
        <source>未登頂のみ</source>
        <translation>Not climbed</translation>
    </message>
    <message>
        <source>登頂済みのみ</source>
        <translation>Climbed only</translation>
    </message>
    <message>
        <source>名山</source>
        <translation>Famous</translation>
    </message>
    <message>
        <source>100名山</source>
        <translation>100 Famous</translation>
    </message>
    <message>
        <source>200名山</source>
        <translation>200 Famous</translation>
    </message>
    <message>
        <source>300名山</source>
        <translation>300 Famous</translation>
    </message>
    <message>
        <source>三角点</source>
        <translation>Trig point</translation>
    </message>
    <message>
        <source>標高</source>
        <translation>Elevation</translation>
    </message>
    <message>
        <source>ｍ ～</source>
        <translation>m to</translation>
    </message>
    <message>
        <source>ｍ</source>
        <translation>m</translation>
    </message>
    <message>
        <source>山名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>抽出</source>
        <translation>Extract</translation>
    </message>
    <message>
        <source>全データ</source>
        <translation>All Data</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>&#x3000;元データ件数&#x3000;%1件</source>
        <translation>Records loaded: %1</translation>
    </message>
    <message>
        <source>抽出データ件数&#x3000;%1件</source>
        <translation>Records extracted: %1</translation>
    </message>
    <message>
        <source>標高には数値を入力して下さい</source>
        <translation>Enter numbers for the elevation</translation>
    </message>
    <message>
        <source>標高の下限が上限より大きくなっています</source>
        <translation>The lowest elevation is above the highest</translation>
    </message>
</context>
<context>
    <name>frmDirSet</name>
    <message>
        <source>ディレクトリセット</source>
        <translation>Choose a Directory</translation>
    </message>
    <message>
        <source>ﾄﾞﾗｲﾌﾞ:</source>
        <translation>Drive:</translation>
    </message>
    <message>
        <source>ﾃﾞｨﾚｸﾄﾘ:</source>
        <translation>Directory:</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>ｷｬﾝｾﾙ</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>frmDispSet</name>
    <message>
        <source>表示設定</source>
        <translation>Display Settings</translation>
    </message>
    <message>
        <source>全ての縮尺で山を表示</source>
        <translation>Mountains at every scale</translation>
    </message>
    <message>
        <source>縮尺率により表示</source>
        <translation>Mountains by scale</translation>
    </message>
    <message>
        <source>山を表示しない</source>
        <translation>No mountains</translation>
    </message>
    <message>
        <source>1倍</source>
        <translation>×1</translation>
    </message>
    <message>
        <source>4倍</source>
        <translation>×4</translation>
    </message>
    <message>
        <source>16倍</source>
        <translation>×16</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>山名</source>
        <translation>Names</translation>
    </message>
</context>
<context>
    <name>frmFileSet</name>
    <message>
        <source>ファイル設定</source>
        <translation>File Settings</translation>
    </message>
    <message>
        <source>起動と同時にデータを読み込む</source>
        <translation>Read the database at start-up</translation>
    </message>
    <message>
        <source>山岳データファイル（フルファイル名）</source>
        <translation>Mountain database (full path)</translation>
    </message>
    <message>
        <source>参照</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>地図ファイルディレクトリ</source>
        <translation>Map sheet directory</translation>
    </message>
    <message>
        <source>街_所在地ファイル</source>
        <translation>Town file</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>(CSV形式)</source>
        <translation>(CSV)</translation>
    </message>
    <message>
        <source>山岳データベースファイルの設定</source>
        <translation>Choose the Mountain Database</translation>
    </message>
    <message>
        <source>街_所在地ファイルの設定</source>
        <translation>Choose the Town File</translation>
    </message>
    <message>
        <source>地図ファイルディレクトリの設定</source>
        <translation>Choose the Map Sheet Directory</translation>
    </message>
    <message>
        <source>無効な地図ファイルディレクトリが指定されています</source>
        <translation>The map sheet directory given is not valid</translation>
    </message>
</context>
<context>
    <name>frmGpsLogs</name>
    <message>
        <source>GPSログ</source>
        <translation>GPS Logs</translation>
    </message>
    <message>
        <source>表示</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>日付</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>距離(km)</source>
        <translation>Dist.(km)</translation>
    </message>
    <message>
        <source>登り(m)</source>
        <translation>Up(m)</translation>
    </message>
    <message>
        <source>下り(m)</source>
        <translation>Down(m)</translation>
    </message>
    <message>
        <source>時間</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>地図で表示</source>
        <translation>Show on Map</translation>
    </message>
    <message>
        <source>通過した山</source>
        <translation>Summits passed</translation>
    </message>
    <message>
        <source>山名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>標高</source>
        <translation>Elevation</translation>
    </message>
    <message>
        <source>通過時刻</source>
        <translation>Passed at</translation>
    </message>
    <message>
        <source>距離(m)</source>
        <translation>Dist.(m)</translation>
    </message>
    <message>
        <source>登頂済みにする</source>
        <translation>Mark Climbed</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>見つかりません</source>
        <translation>Not found</translation>
    </message>
    <message>
        <source>（登頂済み）</source>
        <translation>(climbed)</translation>
    </message>
    <message>
        <source>%1 座</source>
        <translation>%1 summits</translation>
    </message>
    <message>
        <source>%1 座を %2 の登頂として記録します。<byte value="xd"/>
%3<byte value="xd"/>
よろしいですか？</source>
        <translation>Records %1 summits as climbed on %2.<byte value="xd"/>
%3<byte value="xd"/>
Continue?</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>GPSログ %1</source>
        <translation>GPS log %1</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>拡大</source>
        <translation>Zoom +</translation>
    </message>
    <message>
        <source>縮小</source>
        <translation>Zoom −</translation>
    </message>
    <message>
        <source>抽出</source>
        <translation>Extract</translation>
    </message>
    <message>
        <source>複写</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>山を表示</source>
        <translation>Summits</translation>
    </message>
    <message>
        <source>(GPX形式)</source>
        <translation>(GPX)</translation>
    </message>
    <message>
        <source>GPXで書き出し</source>
        <translation>Export GPX</translation>
    </message>
    <message>
        <source>(CSV形式)</source>
        <translation>(CSV)</translation>
    </message>
    <message>
        <source>次回の起動から切り替わります</source>
        <translation>Takes effect at the next start</translation>
    </message>
    <message>
        <source>自動(&amp;A)</source>
        <translation>&amp;Automatic</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙ(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>ﾃﾞｰﾀ読み込み(&amp;D)...</source>
        <translation>Read &amp;Data...</translation>
    </message>
    <message>
        <source>GPXで書き出し(&amp;G)...</source>
        <translation>Export &amp;GPX...</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>表示(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>地図拡大(&amp;B)</source>
        <translation>Zoom &amp;In</translation>
    </message>
    <message>
        <source>地図縮小(&amp;S)</source>
        <translation>Zoom &amp;Out</translation>
    </message>
    <message>
        <source>抽出(&amp;E)</source>
        <translation>&amp;Extract</translation>
    </message>
    <message>
        <source>登頂記録(&amp;K)...</source>
        <translation>Climb &amp;Log...</translation>
    </message>
    <message>
        <source>山を検索(&amp;F)</source>
        <translation>&amp;Find a Mountain</translation>
    </message>
    <message>
        <source>設定(&amp;O)</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙ(&amp;M)...</source>
        <translation>&amp;Files...</translation>
    </message>
    <message>
        <source>表示(&amp;D)...</source>
        <translation>&amp;Display...</translation>
    </message>
    <message>
        <source>ﾍﾙﾌﾟ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>目次(&amp;C)</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <source>キーワードによる検索(&amp;S)</source>
        <translation>&amp;Search by Keyword</translation>
    </message>
    <message>
        <source>バージョン情報(&amp;A)</source>
        <translation>&amp;About Kumoro</translation>
    </message>
    <message>
        <source>拡大するエリアを指定して下さい</source>
        <translation>Click the area to zoom in on</translation>
    </message>
    <message>
        <source>山を表示するには、まず ﾌｧｲﾙ-ﾃﾞｰﾀ読み込み コマンドで<byte value="xd"/>
山岳データベースを読み込んで下さい</source>
        <translation>To show mountains, first read a mountain database<byte value="xd"/>
with the command File - Read Data.</translation>
    </message>
    <message>
        <source>GPXファイルに書き出しました（%1山）：%2</source>
        <translation>Wrote a GPX file (%1 summits): %2</translation>
    </message>
    <message>
        <source>(PNG形式)</source>
        <translation>(PNG)</translation>
    </message>
    <message>
        <source>地図を画像で保存</source>
        <translation>Save the Map as a Picture</translation>
    </message>
    <message>
        <source>地図を画像で保存(&amp;P)...</source>
        <translation>Save the Map as a &amp;Picture...</translation>
    </message>
    <message>
        <source>山名を表示(&amp;N)</source>
        <translation>Mountain &amp;Names</translation>
    </message>
    <message>
        <source>縮尺ﾊﾞｰ(&amp;M)</source>
        <translation>Scale &amp;Bar</translation>
    </message>
    <message>
        <source>一覧</source>
        <translation>List</translation>
    </message>
    <message>
        <source>山リスト.csv</source>
        <translation>mountains.csv</translation>
    </message>
    <message>
        <source>CSVで書き出し</source>
        <translation>Export CSV</translation>
    </message>
    <message>
        <source>CSVファイルに書き出しました（%1山）：%2</source>
        <translation>Wrote a CSV file (%1 summits): %2</translation>
    </message>
    <message>
        <source>山リスト(&amp;L)</source>
        <translation>Mountain &amp;List</translation>
    </message>
    <message>
        <source>CSVで書き出し(&amp;C)...</source>
        <translation>Export &amp;CSV...</translation>
    </message>
    <message>
        <source>GPSログを開く</source>
        <translation>Open GPS Logs</translation>
    </message>
    <message>
        <source>GPSログを開く(&amp;T)...</source>
        <translation>Open GPS &amp;Track...</translation>
    </message>
    <message>
        <source>GPSログ(&amp;G)</source>
        <translation>GPS Lo&amp;gs</translation>
    </message>
</context>
<context>
    <name>frmMtDat</name>
    <message>
        <source>一等三角本点</source>
        <translation>1st-order main</translation>
    </message>
    <message>
        <source>一等三角補点</source>
        <translation>1st-order auxiliary</translation>
    </message>
    <message>
        <source>二等三角点</source>
        <translation>2nd order</translation>
    </message>
    <message>
        <source>三等三角点</source>
        <translation>3rd order</translation>
    </message>
    <message>
        <source>四等三角点</source>
        <translation>4th order</translation>
    </message>
    <message>
        <source>日本百名山</source>
        <translation>100 Famous Mountains</translation>
    </message>
    <message>
        <source>日本二百名山</source>
        <translation>200 Famous Mountains</translation>
    </message>
    <message>
        <source>日本三百名山</source>
        <translation>300 Famous Mountains</translation>
    </message>
    <message>
        <source>山岳データ</source>
        <translation>Mountain Data</translation>
    </message>
    <message>
        <source>戻る</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>山名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>標高</source>
        <translation>Elevation</translation>
    </message>
    <message>
        <source>所在地</source>
        <translation>Prefecture</translation>
    </message>
    <message>
        <source>2万5千図</source>
        <translation>1:25,000 map</translation>
    </message>
    <message>
        <source>5万図</source>
        <translation>1:50,000 map</translation>
    </message>
    <message>
        <source>20万図</source>
        <translation>1:200,000 map</translation>
    </message>
    <message>
        <source>別名</source>
        <translation>Alias</translation>
    </message>
</context>
<context>
    <name>gps_logs</name>
    <message>
        <source>設定を保存できませんでした。<byte value="xd"/>
</source>
        <translation>The settings could not be saved.<byte value="xd"/>
</translation>
    </message>
</context>
<context>
    <name>gpx_reader</name>
    <message>
        <source>GPSログを読めません。</source>
        <translation>The GPS log cannot be read.</translation>
    </message>
    <message>
        <source>GPXのファイルではありません。</source>
        <translation>Not a GPX file.</translation>
    </message>
    <message>
        <source>XMLのファイルではありません。</source>
        <translation>Not an XML file.</translation>
    </message>
    <message>
        <source>%1 行目でXMLが壊れています。</source>
        <translation>The XML is broken at line %1.</translation>
    </message>
    <message>
        <source>位置の記録がありません。</source>
        <translation>No positions recorded.</translation>
    </message>
    <message>
        <source>%1 行目の緯度経度が範囲外です。</source>
        <translation>Latitude or longitude out of range at line %1.</translation>
    </message>
    <message>
        <source>ファイルが見つかりません。</source>
        <translation>The file is not found.</translation>
    </message>
    <message>
        <source>通常のファイルではありません。</source>
        <translation>Not a regular file.</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます（上限 64 MB）。</source>
        <translation>The file is too large (at most 64 MB).</translation>
    </message>
    <message>
        <source>読み込み中にエラーが発生しました。</source>
        <translation>An error occurred while reading.</translation>
    </message>
</context>
<context>
    <name>help_document</name>
    <message>
        <source>トピック %1</source>
        <translation>Topic %1</translation>
    </message>
    <message>
        <source>目次のページ (&lt;section id=&quot;contents&quot;&gt;) がありません。</source>
        <translation>The contents page (&lt;section id=&quot;contents&quot;&gt;) is missing.</translation>
    </message>
    <message>
        <source>トピック (&lt;section data-context=&quot;番号&quot;&gt;) がありません。</source>
        <translation>There is no topic (&lt;section data-context=&quot;number&quot;&gt;).</translation>
    </message>
</context>
<context>
    <name>help_window</name>
    <message>
        <source>このページをブラウザで開きますか？
%1</source>
        <translation>Open this page in the browser?
%1</translation>
    </message>
    <message>
        <source>はい(&amp;Y)</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>いいえ(&amp;N)</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Kumoro ヘルプ</source>
        <translation>Kumoro Help</translation>
    </message>
    <message>
        <source>目次</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>調べたい言葉を入力してください:</source>
        <translation>Type the word to look up:</translation>
    </message>
    <message>
        <source>キーワード</source>
        <translation>Keywords</translation>
    </message>
    <message>
        <source>ヘルプファイル &quot;%1&quot; が見つかりません。</source>
        <translation>The help file &quot;%1&quot; cannot be found.</translation>
    </message>
    <message>
        <source>ヘルプファイル &quot;%1&quot; を開けません。</source>
        <translation>The help file &quot;%1&quot; cannot be opened.</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます。</source>
        <translation>The file is too large.</translation>
    </message>
    <message>
        <source>UTF-8 のテキストではありません。</source>
        <translation>It is not UTF-8 text.</translation>
    </message>
    <message>
        <source>ヘルプファイル &quot;%1&quot; の形式が正しくありません。<byte value="xd"/>
%2</source>
        <translation>The help file &quot;%1&quot; is not in the right format.<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>map_picture</name>
    <message>
        <source>%1 に書き込めません（%2）。</source>
        <translation>%1 cannot be written (%2).</translation>
    </message>
</context>
<context>
    <name>mountain_list_model</name>
    <message>
        <source>抽出 %1 山 / 全 %2 山</source>
        <translation>extracted %1 / all %2</translation>
    </message>
    <message>
        <source>山名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>よみ</source>
        <translation>Reading</translation>
    </message>
    <message>
        <source>標高</source>
        <translation>Elevation</translation>
    </message>
    <message>
        <source>都道府県</source>
        <translation>Prefectures</translation>
    </message>
    <message>
        <source>名山</source>
        <translation>Famous</translation>
    </message>
    <message>
        <source>登頂</source>
        <translation>Climbed</translation>
    </message>
</context>
<context>
    <name>mountain_reader</name>
    <message>
        <source>データファイルがありません。<byte value="xd"/>設定メニューで正しいデータファイル名を<byte value="xd"/>入力してください。</source>
        <translation>The data file does not exist.<byte value="xd"/>Please enter the right data file name<byte value="xd"/>in the Settings menu.</translation>
    </message>
    <message>
        <source>データ件数は２０００件までです<byte value="xd"/>
プログラムを終了します</source>
        <translation>A database holds at most 2000 records.<byte value="xd"/>
The program ends.</translation>
    </message>
    <message>
        <source>データ読み込み開始</source>
        <translation>Reading the data</translation>
    </message>
    <message>
        <source>データ読み込み中 %1件</source>
        <translation>Reading the data: %1</translation>
    </message>
    <message>
        <source>データファイル</source>
        <translation>The data file</translation>
    </message>
    <message>
        <source><byte value="xd"/>設定メニューで正しいデータファイル名を<byte value="xd"/>入力してください。</source>
        <translation><byte value="xd"/>Please enter the right data file name<byte value="xd"/>in the Settings menu.</translation>
    </message>
</context>
<context>
    <name>save_file</name>
    <message>
        <source>フォルダ %1 を作れません。</source>
        <translation>The folder %1 cannot be made.</translation>
    </message>
    <message>
        <source>%1 はフォルダです。</source>
        <translation>%1 is a folder.</translation>
    </message>
    <message>
        <source>%1 に書き込めません（%2）。</source>
        <translation>%1 cannot be written (%2).</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message>
        <source>設定を保存できませんでした。<byte value="xd"/>
</source>
        <translation>The settings could not be saved.<byte value="xd"/>
</translation>
    </message>
</context>
<context>
    <name>sheets</name>
    <message>
        <source>地図ファイル %1が<byte value="xd"/>見つかりません<byte value="xd"/>地図ファイルディレクトリが間違っている<byte value="xd"/>可能性があります<byte value="xd"/>設定メニューで正しいディレクトリ名を<byte value="xd"/>入力してください</source>
        <translation>The map file %1<byte value="xd"/>cannot be found.<byte value="xd"/>The map sheet directory<byte value="xd"/>may be wrong.<byte value="xd"/>Please enter the right directory<byte value="xd"/>in the Settings menu.</translation>
    </message>
    <message>
        <source>地図ファイル %1が<byte value="xd"/>読み込めません<byte value="xd"/>BMP形式の画像でないか<byte value="xd"/>ファイルが壊れている<byte value="xd"/>可能性があります</source>
        <translation>The map file %1<byte value="xd"/>cannot be read.<byte value="xd"/>It may not be a BMP image,<byte value="xd"/>or the file may be<byte value="xd"/>damaged.</translation>
    </message>
    <message>
        <source>含まれる地図の数が多すぎます！</source>
        <translation>Too many map sheets are in view!</translation>
    </message>
    <message>
        <source>地図を読み込めません! in LoadMap</source>
        <translation>The map cannot be loaded! in LoadMap</translation>
    </message>
</context>
<context>
    <name>town_reader</name>
    <message>
        <source>街データ件数は500件までです<byte value="xd"/>
プログラムを終了します</source>
        <translation>A town file holds at most 500 towns.<byte value="xd"/>
The program ends.</translation>
    </message>
    <message>
        <source>街データファイル(Town.csv)がありません。</source>
        <translation>The town file (Town.csv) does not exist.</translation>
    </message>
    <message>
        <source>街データファイル</source>
        <translation>The town file</translation>
    </message>
</context>
<context>
    <name>units</name>
    <message>
        <source>緯度経度変換エラー in do2dot</source>
        <translation>Latitude/longitude conversion error in do2dot</translation>
    </message>
</context>
</TS>
