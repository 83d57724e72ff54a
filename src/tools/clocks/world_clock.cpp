/*
 * Works out what the world clock shows: a city's hour offset from Japan's standard time, the
 * caption under its name, the Japanese reading of any moment, and from it the angles of both
 * dials' hands and their date and time texts. ReadWorldClock takes the time JapanTimeOf gives and
 * the user's settings, and cuts each text from ClockText with TimePartOf and DatePartOf, which
 * rely on that text's fixed-width tail. StepHourShift keeps the hand offset a mouse button sets
 * within a day either way.
 */
#include "tools/clocks/world_clock.h"

#include "common/numbers.h"

#include <QRegularExpression>
#include <QTimeZone>
#include <algorithm>

namespace clocks {

namespace {

// Hours from Japan's standard time; the list's order is the order of Combo1's items.
const std::vector<City> Cities = {
    {QStringLiteral("アテネ(ギリシャ)"), -7},
    {QStringLiteral("アデレード(オーストラリア)"), 0.5},
    {QStringLiteral("アトランタ（ジョージア）"), -14},
    {QStringLiteral("アムステルダム(オランダ)"), -8},
    {QStringLiteral("アンカラ(トルコ)"), -6},
    {QStringLiteral("アンカレッジ（アラスカ）"), -18},
    {QStringLiteral("イスタンブール(トルコ)"), -6},
    {QStringLiteral("イルクーツク(ロシア)"), -1},
    {QStringLiteral("ウィーン(オーストリア)"), -8},
    {QStringLiteral("ウエリントン(ニュージーランド)"), 3},
    {QStringLiteral("ウラジオストーク(ロシア)"), 1},
    {QStringLiteral("エルサレム(イスラエル)"), -7},
    {QStringLiteral("オークランド(ニュージーランド)"), 3},
    {QStringLiteral("オーランド(フロリダ)"), -14},
    {QStringLiteral("オスロ(ノルウェー)"), -8},
    {QStringLiteral("カイロ(エジプト)"), -7},
    {QStringLiteral("カプリ(イタリア)"), -8},
    {QStringLiteral("カンクン(メキシコ)"), -14},
    {QStringLiteral("キャンベラ(オーストラリア)"), 1},
    {QStringLiteral("クライストチャーチ(ニュージーランド)"), 3},
    {QStringLiteral("グリンデルワルト(スイス)"), -8},
    {QStringLiteral("コペンハーゲン(デンマーク)"), -8},
    {QStringLiteral("ザルツブルク(オーストリア)"), -8},
    {QStringLiteral("サンクトペテルブルグ(ロシア)"), -6},
    {QStringLiteral("サンチャゴ(チリ)"), -13},
    {QStringLiteral("サンフランシスコ（カリフォルニア）"), -17},
    {QStringLiteral("シアトル（ワシントン）"), -17},
    {QStringLiteral("シカゴ（イリノイ）"), -15},
    {QStringLiteral("シドニー(オーストラリア)"), 1},
    {QStringLiteral("ジュネーブ(スイス)"), -8},
    {QStringLiteral("ストックホルム(スウェーデン)"), -8},
    {QStringLiteral("ソウル(韓国）"), 0},
    {QStringLiteral("ダラス(テキサス)"), -15},
    {QStringLiteral("チューリッヒ(スイス)"), -8},
    {QStringLiteral("デトロイト(ミシガン)"), -14},
    {QStringLiteral("テヘラン(イラン)"), -5.5},
    {QStringLiteral("デリー(インド)"), -3.5},
    {QStringLiteral("デュッセルドルフ(ドイツ)"), -8},
    {QStringLiteral("トリノ(イタリア)"), -8},
    {QStringLiteral("トロント(カナダ)"), -14},
    {QStringLiteral("ナッソー(バハマ)"), -14},
    {QStringLiteral("ニース(フランス)"), -8},
    {QStringLiteral("ニューオリンズ（ルイジアナ）"), -15},
    {QStringLiteral("ニューヨーク(アメリカ)"), -14},
    {QStringLiteral("ニュルンベルク(ドイツ)"), -8},
    {QStringLiteral("ハバロフスク(ロシア)"), 1},
    {QStringLiteral("パリ(フランス)"), -8},
    {QStringLiteral("バンコク(タイ)"), -2},
    {QStringLiteral("バンクーバー(カナダ)"), -17},
    {QStringLiteral("バンフ(カナダ)"), -16},
    {QStringLiteral("ハンブルク(ドイツ)"), -8},
    {QStringLiteral("ヒューストン(テキサス)"), -15},
    {QStringLiteral("フィレンツェ(イタリア)"), -8},
    {QStringLiteral("ブダペスト(ハンガリー)"), -8},
    {QStringLiteral("プラハ(チェコ)"), -8},
    {QStringLiteral("フランクフルト(ドイツ)"), -8},
    {QStringLiteral("ブリュッセル(ベルギー)"), -8},
    {QStringLiteral("北京（中国）"), -1},
    {QStringLiteral("ベネチア(イタリア)"), -8},
    {QStringLiteral("ヘルシンキ(フィンランド)"), -7},
    {QStringLiteral("ベルリン(ドイツ)"), -8},
    {QStringLiteral("ポートランド（オレゴン）"), -17},
    {QStringLiteral("ボストン（マサチューセッツ）"), -14},
    {QStringLiteral("ボン(ドイツ)"), -8},
    {QStringLiteral("マイアミ（フロリダ）"), -14},
    {QStringLiteral("マドリード(スペイン)"), -8},
    {QStringLiteral("ミネアポリス・ミネソタ"), -15},
    {QStringLiteral("ミュンヘン(ドイツ)"), -8},
    {QStringLiteral("ミラノ(イタリア)"), -8},
    {QStringLiteral("メキシコシティ(メキシコ)"), -15},
    {QStringLiteral("メルボルン(オーストラリア)"), 1},
    {QStringLiteral("モスクワ(ロシア)"), -6},
    {QStringLiteral("モントリオール(カナダ)"), -14},
    {QStringLiteral("ユジノサハリンスク(ロシア)"), 2},
    {QStringLiteral("ラスベガス（ネバダ）"), -17},
    {QStringLiteral("リスボン(ポルトガル）"), -9},
    {QStringLiteral("ローテンブルク(ドイツ)"), -8},
    {QStringLiteral("ローマ(イタリア)"), -8},
    {QStringLiteral("ロサンゼルス（カリフォルニア）"), -17},
    {QStringLiteral("ロンドン(英国)"), -9},
    {QStringLiteral("ワシントン(コロンビア特別区)"), -14},
    {QStringLiteral("ワルシャワ(ポーランド)"), -8},
    {QStringLiteral("京都(日本）"), 0},
};

} // namespace

const std::vector<City> &WorldCities() { return Cities; }

// Values between 0 and 1 come back bare; other non-negative ones take a leading space, and
// negatives carry their own sign.
QString DifferenceText(double hours)
{
    if (hours > 0 && hours < 1)
        return rt::CStr(hours);
    return hours >= 0 ? QStringLiteral(" ") + rt::CStr(hours) : rt::CStr(hours);
}

QString CityLabelText(const QString &city, double hours, bool nameBroken)
{
    QString name = city;
    // Breaks the name before its first bracket, or just after a ・, so the region falls on its own
    // line; e.g. "ミネアポリス・ミネソタ" breaks after the ・. A mark at position 0 is left alone, since a
    // break there would leave an empty first line.
    if (nameBroken) {
        static const QRegularExpression bracket(QStringLiteral("[(（・]"));
        const qsizetype at = name.indexOf(bracket);
        if (at > 0)
            name.insert(name[at] == QChar(u'・') ? at + 1 : at, QStringLiteral("\r\n"));
    }
    return name + QStringLiteral("\r\n時差") + DifferenceText(hours) + QStringLiteral("時間");
}

// Gives "month/day am|pm hh:mm:ss" with month and day unpadded; e.g. 13:05:09 on 3 July reads "7/3
// pm 01:05:09". The hour runs 12, 01 … 11, so midnight is "12 am" and noon "12 pm".
QString ClockText(const QDateTime &moment)
{
    const QDate date = moment.date();
    const QTime time = moment.time();
    const int hour12 = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    return QStringLiteral("%1/%2 %3 %4:%5:%6")
        .arg(date.month())
        .arg(date.day())
        .arg(time.hour() < 12 ? QStringLiteral("am") : QStringLiteral("pm"))
        .arg(hour12, 2, 10, QLatin1Char('0'))
        .arg(time.minute(), 2, 10, QLatin1Char('0'))
        .arg(time.second(), 2, 10, QLatin1Char('0'));
}

// The tail "am hh:mm:ss" is always 11 characters, so it can be cut from the right whatever the
// date's width.
QString TimePartOf(const QString &clockText) { return clockText.right(11); }

// Drops those 11 and the space before them; std::max keeps a text shorter than 12 from giving a
// negative count.
QString DatePartOf(const QString &clockText) { return clockText.left(std::max(0, int(clockText.size()) - 12)); }

// Milliseconds are dropped so every reading falls on a whole second. The result is Japan's wall
// time marked as UTC, which has no daylight-saving jumps, so later addSecs calls shift it by
// exactly the seconds asked.
QDateTime JapanTimeOf(const QDateTime &reading)
{
    constexpr qint64 JapanAheadOfUtcSeconds = 9 * 3600;
    QDateTime utc = reading.toUTC();
    utc = utc.addMSecs(-utc.time().msec());
    const QDateTime wall = utc.addSecs(JapanAheadOfUtcSeconds);
    return QDateTime(wall.date(), wall.time(), Qt::UTC);
}

WorldClockReading ReadWorldClock(const QDateTime &japanTime, const WorldClockSettings &settings)
{
    // Integer division: whole seconds since midnight.
    const double seconds = japanTime.time().msecsSinceStartOfDay() / 1000;
    const double minutes = seconds / 60;
    const double cityMinutes = minutes + settings.CityOffsetMinutes();
    const double cityHours = settings.hourShift + cityMinutes / 60;

    WorldClockReading reading;
    // Six degrees a second or minute and thirty an hour; angles are not reduced to one turn, e.g.
    // 15:00:00 gives a local hour of 30 × 15 = 450°, which points at 3.
    reading.citySecond = static_cast<float>(6 * seconds);
    reading.cityMinute = static_cast<float>(6 * cityMinutes);
    reading.cityHour = static_cast<float>(30 * (settings.summerTimeOffset + cityHours));
    reading.localSecond = static_cast<float>(6 * seconds);
    reading.localMinute = static_cast<float>(6 * minutes);
    reading.localHour = static_cast<float>(30 * (settings.hourShift + seconds / 3600));

    // Hours become whole seconds, e.g. an offset of −5.5 with no summer time gives −19800 seconds.
    const qint64 cityAheadSeconds =
        qRound64(3600 * (settings.cityOffsetHours + settings.summerTimeOffset));
    const QString localText = ClockText(japanTime);
    const QString cityText = ClockText(japanTime.addSecs(cityAheadSeconds));
    reading.localTime = TimePartOf(localText);
    reading.localDate = DatePartOf(localText);
    reading.cityTime = TimePartOf(cityText);
    reading.cityDate = DatePartOf(cityText);
    return reading;
}

// The left button steps forward and the right one back; reaching 24 or −24 returns to 0, so the
// shift stays within −23..23. Any other button leaves it as it was.
int StepHourShift(int shift, int button)
{
    constexpr int HoursInDay = 24;
    if (button == LeftButton) {
        ++shift;
        return shift >= HoursInDay ? 0 : shift;
    }
    if (button == RightButton) {
        --shift;
        return shift <= -HoursInDay ? 0 : shift;
    }
    return shift;
}

} // namespace clocks
