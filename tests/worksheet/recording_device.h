// A paint device that keeps what a painter draws on it, in the device's
// pixels: the rectangles, lines and texts, and how many pictures, paths and
// polygons. Paper takes the sheet as it is drawn: a PDF keeps a rectangle
// as a rectangle and a text as text, but a picture only as a picture.
#pragma once

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTransform>

#include <climits>
#include <vector>

namespace crossword::testing {

struct RecordedText {
    QString Text;
    QPointF At;  // the baseline's left end
};

class RecordingEngine : public QPaintEngine {
public:
    RecordingEngine() : QPaintEngine(AllFeatures) {}

    std::vector<QRectF> Rects;
    std::vector<QLineF> Lines;
    std::vector<RecordedText> Texts;
    int Pictures = 0;
    int Shapes = 0;  // paths and polygons

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }
    void updateState(const QPaintEngineState& state) override {
        if (state.state() & DirtyTransform) transform_ = state.transform();
    }
    void drawRects(const QRectF* rects, int count) override {
        for (int i = 0; i < count; ++i) Rects.push_back(transform_.mapRect(rects[i]));
    }
    void drawRects(const QRect* rects, int count) override {
        for (int i = 0; i < count; ++i) Rects.push_back(transform_.mapRect(QRectF(rects[i])));
    }
    void drawLines(const QLineF* lines, int count) override {
        for (int i = 0; i < count; ++i) Lines.push_back(transform_.map(lines[i]));
    }
    void drawLines(const QLine* lines, int count) override {
        for (int i = 0; i < count; ++i) Lines.push_back(transform_.map(QLineF(lines[i])));
    }
    void drawTextItem(const QPointF& p, const QTextItem& item) override {
        Texts.push_back({item.text(), transform_.map(p)});
    }
    void drawPath(const QPainterPath&) override { ++Shapes; }
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override { ++Shapes; }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { ++Pictures; }
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {
        ++Pictures;
    }
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override { ++Pictures; }

private:
    QTransform transform_;
};

// As large as the picture the tests paint on, at the same resolution.
class RecordingDevice : public QPaintDevice {
public:
    RecordingDevice(int width, int height) : width_(width), height_(height) {}
    ~RecordingDevice() override = default;

    RecordingEngine engine;

    QPaintEngine* paintEngine() const override { return const_cast<RecordingEngine*>(&engine); }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
            case PdmWidth:
                return width_;
            case PdmHeight:
                return height_;
            case PdmWidthMM:
                return width_ / 8;
            case PdmHeightMM:
                return height_ / 8;
            case PdmNumColors:
                return INT_MAX;
            case PdmDepth:
                return 32;
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return 203;  // 8 pixels a millimetre
            case PdmDevicePixelRatio:
                return 1;
            case PdmDevicePixelRatioScaled:
                return static_cast<int>(devicePixelRatioFScale());
            default:
                return QPaintDevice::metric(metric);
        }
    }

private:
    int width_, height_;
};

}  // namespace crossword::testing
