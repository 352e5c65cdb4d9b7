// Paints the background pictures shipped in data/Backgrounds.
//
//   make_backgrounds <output folder>
//
// Every picture is painted from scratch (gradients, value noise and shapes),
// with fixed seeds, so a run always gives the same pictures. They lie behind
// the tiles, so they keep to soft colours and a middle to low contrast.

#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>

namespace {

constexpr double kPi = 3.14159265358979323846;

// ------------------------------------------------------------------ noise

double hash01(int x, int y, std::uint32_t seed)
{
    std::uint32_t h = seed * 0x9E3779B1u;
    h ^= static_cast<std::uint32_t>(x) * 0x85EBCA77u;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<std::uint32_t>(y) * 0xC2B2AE3Du;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return (h & 0xFFFFFF) / double(0x1000000);
}

int wrap(int i, int period)
{
    if (period <= 0)
        return i;
    i %= period;
    return i < 0 ? i + period : i;
}

double smooth(double t) { return t * t * (3 - 2 * t); }

// Value noise in 0..1 on a lattice of unit cells. With a period, the noise
// repeats every `period` cells in x and y (used by the seamless picture).
double valueNoise(double x, double y, std::uint32_t seed, int period = 0)
{
    const int ix = int(std::floor(x)), iy = int(std::floor(y));
    const double fx = smooth(x - ix), fy = smooth(y - iy);
    const int x0 = wrap(ix, period), x1 = wrap(ix + 1, period);
    const int y0 = wrap(iy, period), y1 = wrap(iy + 1, period);
    const double a = hash01(x0, y0, seed), b = hash01(x1, y0, seed);
    const double c = hash01(x0, y1, seed), d = hash01(x1, y1, seed);
    return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

// Sum of octaves, normalised to 0..1.
double fbm(double x, double y, std::uint32_t seed, int octaves, int period = 0)
{
    double sum = 0, amp = 1, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += amp * valueNoise(x, y, seed + 101u * o, period);
        norm += amp;
        amp *= 0.5;
        x *= 2;
        y *= 2;
        if (period)
            period *= 2;
    }
    return sum / norm;
}

double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

double smoothstep(double e0, double e1, double v) { return smooth(clamp01((v - e0) / (e1 - e0))); }

QColor mix(const QColor &a, const QColor &b, double t)
{
    t = clamp01(t);
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

QColor scaled(const QColor &c, double f)
{
    return QColor::fromRgbF(float(clamp01(c.redF() * f)), float(clamp01(c.greenF() * f)),
                            float(clamp01(c.blueF() * f)));
}

// Fills every pixel from a function of its position.
void shade(QImage &img, const std::function<QColor(int, int)> &colourAt)
{
    for (int y = 0; y < img.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            line[x] = colourAt(x, y).rgb();
    }
}

// Adds a faint grain so that large smooth areas do not band once they are
// compressed or stretched.
void grain(QImage &img, std::uint32_t seed, double strength)
{
    for (int y = 0; y < img.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const double n = (hash01(x, y, seed) - 0.5) * 2 * strength;
            const QColor c(line[x]);
            line[x] = scaled(c, 1 + n).rgb();
        }
    }
}

// ------------------------------------------------------------------ Seashore

QImage seashore(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    const double horizon = 0.40 * h;
    const QColor skyTop(146, 186, 214), skyLow(232, 228, 214);
    const QColor seaFar(128, 171, 186), seaNear(104, 170, 174), seaShallow(150, 198, 190);
    const QColor wetSand(196, 184, 160), sandHigh(230, 214, 184), sandLow(219, 199, 164);
    const QColor cloud(250, 249, 244), headland(150, 168, 178);

    auto shoreAt = [&](double x) {
        return 0.63 * h + 0.035 * h * std::sin(x / w * 2 * kPi * 1.1 + 0.6)
               + 0.012 * h * std::sin(x / w * 2 * kPi * 3.7 + 1.9)
               + 0.010 * h * (fbm(x / 180.0, 3.5, 41, 3) - 0.5);
    };
    auto headlandTop = [&](double x) {
        // a low hazy headland on the left, fading out towards the middle
        const double t = x / w;
        const double rise = smoothstep(0.55, 0.05, t);
        return horizon - rise * (0.075 * h + 0.03 * h * (fbm(x / 160.0, 0.5, 7, 4) - 0.5));
    };

    shade(img, [&](int x, int y) {
        const double shore = shoreAt(x);
        if (y < horizon) {
            const double t = y / horizon;
            QColor c = mix(skyTop, skyLow, std::pow(t, 1.6));
            // soft, drawn-out clouds, thinning towards the horizon
            const double n = fbm(x / 420.0, y / 120.0, 11, 6);
            const double amount = smoothstep(0.50, 0.78, n) * (1 - 0.7 * t) * 0.65;
            c = mix(c, cloud, amount);
            if (y > headlandTop(x)) {
                const double haze = 0.35 + 0.4 * (y - headlandTop(x)) / (0.09 * h);
                c = mix(headland, skyLow, std::min(0.75, haze * 0.6));
            }
            return c;
        }
        if (y < shore) {
            const double t = (y - horizon) / (shore - horizon);
            QColor c = mix(seaFar, seaNear, std::pow(t, 0.8));
            c = mix(c, seaShallow, smoothstep(0.72, 1.0, t));
            // long gentle swell lines, wider apart near the beach
            const double swell = fbm(x / 260.0, (y - horizon) / (6.0 + 28.0 * t), 23, 4);
            c = scaled(c, 0.95 + 0.10 * swell);
            // sparkle of light near the horizon
            const double glint = smoothstep(0.70, 0.90, fbm(x / 40.0, y / 3.0, 29, 2)) * (1 - t);
            c = mix(c, cloud, 0.35 * glint);
            // the wash: a lacy band of foam along the water's edge
            const double edge = shore - y;
            const double lace = fbm(x / 35.0, y / 10.0, 31, 3);
            const double foam = smoothstep(16, 0, edge) * smoothstep(0.35, 0.6, lace);
            c = mix(c, cloud, 0.75 * foam);
            // a second, fainter line of surf further out
            const double surfY = shore - 0.045 * h - 0.01 * h * std::sin(x / w * 9.0);
            const double surf = smoothstep(7, 0, std::abs(y - surfY)) * smoothstep(0.45, 0.7, lace);
            return mix(c, cloud, 0.45 * surf);
        }
        const double below = y - shore;
        const double t = (y - shore) / (h - shore);
        QColor c = mix(sandHigh, sandLow, t);
        c = mix(wetSand, c, smoothstep(0, 0.05 * h, below));
        // ripples left by the tide and a fine grain
        const double ripple = std::sin((y + 14 * fbm(x / 90.0, y / 90.0, 37, 3)) / (5.0 + 9 * t));
        c = scaled(c, 1 + 0.018 * ripple * (1 - 0.5 * t));
        c = scaled(c, 0.97 + 0.06 * fbm(x / 6.0, y / 6.0, 43, 2));
        return c;
    });
    grain(img, 3, 0.012);
    return img;
}

// ------------------------------------------------------------------ Bamboo Forest

void bambooStalk(QPainter &p, double x, double width, double h, const QColor &colour,
                 double lean, QRandomGenerator &rng)
{
    // a slightly leaning cylinder: light on its left, shadowed on its right
    QLinearGradient g(x, 0, x + width, 0);
    g.setColorAt(0.0, scaled(colour, 0.86));
    g.setColorAt(0.28, scaled(colour, 1.12));
    g.setColorAt(0.55, colour);
    g.setColorAt(1.0, scaled(colour, 0.78));
    QPainterPath body;
    body.moveTo(x, h + 10);
    body.lineTo(x + lean, -10);
    body.lineTo(x + lean + width, -10);
    body.lineTo(x + width, h + 10);
    body.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(body);

    // nodes: a darker joint with a pale ridge just above
    double y = h - rng.bounded(80, 220);
    while (y > -20) {
        const double dx = lean * (1 - y / h);
        p.setBrush(scaled(colour, 0.72));
        p.drawRoundedRect(QRectF(x + dx - 2, y, width + 4, width * 0.08 + 3), 2, 2);
        p.setBrush(scaled(colour, 1.18));
        p.drawRect(QRectF(x + dx, y - 3, width, 2.5));
        y -= rng.bounded(170, 260);
    }
}

void bambooLeaf(QPainter &p, QPointF base, double angle, double length, const QColor &colour)
{
    p.save();
    p.translate(base);
    p.rotate(angle);
    QPainterPath leaf;
    const double wmax = length * 0.13;
    leaf.moveTo(0, 0);
    leaf.quadTo(length * 0.35, -wmax, length, 0);
    leaf.quadTo(length * 0.35, wmax, 0, 0);
    p.setBrush(colour);
    p.setPen(Qt::NoPen);
    p.drawPath(leaf);
    p.setPen(QPen(scaled(colour, 0.85), 1));
    p.drawLine(QPointF(2, 0), QPointF(length * 0.9, 0));
    p.restore();
}

QImage bambooForest(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    const QColor mistTop(214, 226, 204), mistLow(176, 198, 160);
    shade(img, [&](int x, int y) {
        const double t = double(y) / h;
        QColor c = mix(mistTop, mistLow, t);
        return scaled(c, 0.97 + 0.06 * fbm(x / 300.0, y / 300.0, 51, 4));
    });

    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QRandomGenerator rng(2024);

    // three depths: far stalks pale and drowned in mist, near ones greener
    struct Depth {
        int count;
        double minW, maxW;
        QColor colour;
        double mist;
    };
    const Depth depths[] = {
        {34, 14, 26, QColor(150, 176, 132), 0.55},
        {18, 30, 46, QColor(126, 160, 100), 0.30},
        {7, 56, 78, QColor(110, 150, 86), 0.10},
    };
    for (const Depth &d : depths) {
        for (int i = 0; i < d.count; ++i) {
            const double width = d.minW + rng.generateDouble() * (d.maxW - d.minW);
            const double x = (i + rng.generateDouble() * 0.8) * w / d.count - width / 2;
            const double lean = (rng.generateDouble() - 0.5) * width * 1.2;
            const QColor c = mix(d.colour, mistTop, d.mist + 0.1 * rng.generateDouble());
            bambooStalk(p, x, width, h, c, lean, rng);
        }
        // sprays of leaves hanging from the upper part of this depth
        const int sprays = d.count / 2 + 3;
        for (int s = 0; s < sprays; ++s) {
            const QPointF twig(rng.generateDouble() * w, rng.generateDouble() * h * 0.55);
            const int leaves = 4 + rng.bounded(5);
            for (int l = 0; l < leaves; ++l) {
                const double angle = 40 + rng.generateDouble() * 100;
                const double length = (0.9 + rng.generateDouble() * 0.6) * d.maxW * 2.6;
                QColor c = mix(d.colour, mistTop, d.mist + 0.15 * rng.generateDouble());
                c = scaled(c, 0.95 + 0.15 * rng.generateDouble());
                bambooLeaf(p, twig + QPointF(rng.bounded(30) - 15, rng.bounded(20)), angle, length, c);
            }
        }
        // a veil of mist between the depths
        QLinearGradient veil(0, 0, 0, h);
        QColor m = mistTop;
        m.setAlphaF(0.18f);
        veil.setColorAt(0, m);
        m.setAlphaF(0.05f);
        veil.setColorAt(0.5, m);
        m.setAlphaF(0.22f);
        veil.setColorAt(1, m);
        p.fillRect(QRect(0, 0, w, h), veil);
    }
    p.end();
    grain(img, 5, 0.010);
    return img;
}

// ------------------------------------------------------------------ Night Mountains

QImage nightMountains(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    const QColor skyTop(14, 20, 44), skyLow(52, 66, 104);
    const QPointF moon(0.76 * w, 0.22 * h);
    const double moonR = 0.042 * h;

    shade(img, [&](int x, int y) {
        const double t = double(y) / h;
        QColor c = mix(skyTop, skyLow, std::pow(t / 0.75, 1.3));
        // the moon's glow and a few thin clouds across it
        const double d = std::hypot(x - moon.x(), y - moon.y()) / (12 * moonR);
        c = mix(c, QColor(120, 130, 160), 0.55 * std::exp(-d * d * 6));
        const double wisp = fbm(x / 520.0, y / 70.0, 61, 5);
        return mix(c, QColor(90, 102, 140), 0.45 * smoothstep(0.55, 0.8, wisp) * (1 - t));
    });

    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    // stars, fewer and dimmer towards the horizon
    QRandomGenerator rng(77);
    for (int i = 0; i < 900; ++i) {
        const double x = rng.generateDouble() * w;
        const double y = std::pow(rng.generateDouble(), 1.6) * h * 0.7;
        const double bright = (0.35 + 0.65 * rng.generateDouble()) * (1 - y / (0.75 * h));
        QColor c = mix(QColor(40, 50, 80), QColor(236, 236, 220), bright);
        const double r = rng.generateDouble() < 0.08 ? 1.6 : 0.9;
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawEllipse(QPointF(x, y), r, r);
    }

    // the moon with a few soft shadows on its face
    QRadialGradient face(moon - QPointF(moonR * 0.3, moonR * 0.3), moonR * 1.3);
    face.setColorAt(0, QColor(246, 242, 224));
    face.setColorAt(1, QColor(214, 210, 192));
    p.setBrush(face);
    p.drawEllipse(moon, moonR, moonR);
    p.setBrush(QColor(196, 192, 176, 120));
    p.drawEllipse(moon + QPointF(moonR * 0.25, -moonR * 0.2), moonR * 0.28, moonR * 0.22);
    p.drawEllipse(moon + QPointF(-moonR * 0.35, moonR * 0.3), moonR * 0.2, moonR * 0.18);
    p.drawEllipse(moon + QPointF(moonR * 0.1, moonR * 0.45), moonR * 0.12, moonR * 0.1);
    p.end();

    // ranges of mountains, the far ones pale with haze, the near ones dark
    struct Range {
        double base, height, scale;
        QColor colour;
        std::uint32_t seed;
    };
    const Range ranges[] = {
        {0.62, 0.26, 900, QColor(62, 76, 112), 71},
        {0.70, 0.22, 650, QColor(46, 58, 90), 73},
        {0.80, 0.18, 480, QColor(32, 42, 68), 79},
        {0.90, 0.14, 360, QColor(22, 30, 50), 83},
    };
    for (const Range &r : ranges) {
        for (int x = 0; x < w; ++x) {
            // ridged noise gives sharp peaks and rounded valleys
            const double n = fbm(x / r.scale, 0.5, r.seed, 6);
            const double ridge = 1 - std::abs(2 * n - 1);
            const double top = h * (r.base - r.height * ridge * ridge);
            for (int y = std::max(0, int(top)); y < h; ++y) {
                const double depth = (y - h * (r.base - r.height * 0.5)) / (h * 0.25);
                // a little moonlight on the slopes facing it, mist at their feet
                QColor c = scaled(r.colour, 0.96 + 0.1 * fbm(x / 60.0, y / 60.0, r.seed + 5, 3));
                c = mix(c, QColor(78, 92, 128), 0.35 * smoothstep(0.2, 1.2, depth));
                reinterpret_cast<QRgb *>(img.scanLine(y))[x] = c.rgb();
            }
            if (top >= 0 && top < h) {
                // antialias the crest
                const int y = int(top);
                auto *px = reinterpret_cast<QRgb *>(img.scanLine(y)) + x;
                *px = mix(QColor(*px), r.colour, 1 - (top - y)).rgb();
            }
        }
    }
    grain(img, 9, 0.015);
    return img;
}

// ------------------------------------------------------------------ Jade Marble

QImage jadeMarble(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    const QColor pale(184, 210, 190), deep(112, 156, 128), vein(236, 240, 226);
    shade(img, [&](int x, int y) {
        const double u = x / 520.0, v = y / 520.0;
        // clouds of deeper green, crossed by pale veins bent by turbulence
        const double cloudy = fbm(u * 1.3, v * 1.3, 91, 6);
        QColor c = mix(pale, deep, smoothstep(0.35, 0.75, cloudy));
        const double turb = fbm(u * 2.2, v * 2.2, 93, 6);
        const double s = std::sin((u * 1.6 + v * 0.9) * 2 * kPi + turb * 9.0);
        const double veins = std::pow(1 - std::abs(s), 22);
        c = mix(c, vein, 0.40 * veins);
        const double fine = std::sin((u * 0.7 - v * 1.9) * 2 * kPi * 2.3 + fbm(u * 4, v * 4, 95, 5) * 12);
        c = mix(c, scaled(deep, 0.9), 0.25 * std::pow(1 - std::abs(fine), 24));
        return scaled(c, 0.98 + 0.04 * fbm(x / 8.0, y / 8.0, 97, 2));
    });
    return img;
}

// ------------------------------------------------------------------ Silk (repeating)

// A small square of figured silk that repeats without seams: the noise has
// the square's period and every figure crossing an edge is drawn again on the
// opposite side.
QImage silk(int size)
{
    QImage img(size, size, QImage::Format_RGB32);
    const QColor base(150, 60, 62), sheen(178, 84, 80);
    const int cells = 4; // noise cells across the square
    shade(img, [&](int x, int y) {
        const double u = double(x) * cells / size, v = double(y) * cells / size;
        QColor c = mix(base, sheen, fbm(u, v, 131, 3, cells));
        // the weave: warp and weft threads take turns on top
        const bool warp = ((x / 2) + (y / 2)) % 2 == 0;
        const double thread = warp ? 1.035 : 0.975;
        return scaled(c, thread * (0.98 + 0.04 * hash01(x % size, y / 2, 137)));
    });

    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor figure(196, 120, 96, 150), figureSoft(196, 120, 96, 70);
    const double s = size, half = s / 2;
    for (int ox = -1; ox <= 1; ++ox) {
        for (int oy = -1; oy <= 1; ++oy) {
            p.save();
            p.translate(ox * s, oy * s);
            // a lattice of diamonds through the edge midpoints
            p.setPen(QPen(figureSoft, 2.0));
            p.setBrush(Qt::NoBrush);
            p.drawLine(QPointF(0, half), QPointF(half, 0));
            p.drawLine(QPointF(half, 0), QPointF(s, half));
            p.drawLine(QPointF(s, half), QPointF(half, s));
            p.drawLine(QPointF(half, s), QPointF(0, half));
            // a four-petalled flower in the middle of each diamond ...
            p.setPen(QPen(figure, 1.6));
            const double r = s * 0.11;
            for (int k = 0; k < 4; ++k) {
                const double a = k * kPi / 2;
                p.drawEllipse(QPointF(half + r * std::cos(a), half + r * std::sin(a)), r, r);
            }
            p.setBrush(figure);
            p.drawEllipse(QPointF(half, half), r * 0.35, r * 0.35);
            // ... and a small ring where the diamonds meet
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(0, 0), r * 0.8, r * 0.8);
            p.drawEllipse(QPointF(0, 0), r * 0.3, r * 0.3);
            p.restore();
        }
    }
    p.end();
    return img;
}

bool save(const QImage &img, const QDir &dir, const QString &name)
{
    const QString path = dir.filePath(name);
    const bool jpeg = name.endsWith(".jpg");
    // BMP files are written as plain 24-bit pictures
    const QImage out = jpeg ? img : img.convertToFormat(QImage::Format_RGB888);
    if (!out.save(path, jpeg ? "JPG" : "BMP", jpeg ? 85 : -1)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_backgrounds <output folder>\n");
        return 2;
    }
    QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.mkpath(".")) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    const int w = 1920, h = 1080;
    bool ok = save(seashore(w, h), dir, "Seashore.jpg");
    ok = save(bambooForest(w, h), dir, "Bamboo Forest.jpg") && ok;
    ok = save(jadeMarble(w, h), dir, "Jade Marble.jpg") && ok;
    ok = save(nightMountains(w, h), dir, "Night Mountains.bmp") && ok;
    ok = save(silk(160), dir, "Red Silk.bmp") && ok;
    return ok ? 0 : 1;
}
