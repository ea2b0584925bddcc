#pragma once
// The camera behind the employee photo: the cameras by name, a live image in
// a widget, one frame grabbed into a QImage, and the image steps the photo
// needs (the zoom as a crop of the frame, JPEG bytes encoded in memory, an
// image file fitted to the frame). create() gives the Qt Multimedia camera
// unless a test installed a factory of its own (FakeCamera). A machine
// without a camera lists no device; nothing here shows a message.

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QStringList>

#include <functional>
#include <memory>

class QWidget;

namespace zk::camera {

class Camera : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~Camera() override = default;

    // The attached cameras, by their names.
    virtual QStringList devices() const = 0;
    // Chooses the camera of that name; false, with none chosen, when no
    // attached camera has it.
    virtual bool select(const QString& name) = 0;
    virtual QString selected() const = 0;
    // A widget showing the chosen camera's live image, owned by `parent`.
    virtual QWidget* createView(QWidget* parent) = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
    // Grabs one frame: frameCaptured or captureFailed follows, possibly
    // before this returns.
    virtual void capture() = 0;

signals:
    void frameCaptured(const QImage& frame);
    void captureFailed(const QString& reason);
};

using Factory = std::function<std::unique_ptr<Camera>()>;
// The camera the screens use: the installed factory's, else Qt Multimedia's.
std::unique_ptr<Camera> create();
// Installs a factory (empty: Qt Multimedia again); returns the previous one.
Factory setFactory(Factory factory);

// The size of the live image and of the stored photo.
inline constexpr QSize kFrameSize { 320, 240 };
// The zoom slider's range: 1000 shows the whole frame, 2000 half its width.
inline constexpr int kZoomMin = 1000;
inline constexpr int kZoomMax = 20000;
inline constexpr int kZoomStep = 100;

// The part of a frame a zoom shows: the frame divided by zoom / 1000,
// centred on (centreX, centreY) as fractions of the frame (0 to 1) and
// kept inside it. A zoom below the minimum counts as the minimum.
QRect zoomArea(const QSize& frame, int zoom, double centreX, double centreY);
// That part, scaled back to the frame's size.
QImage applyZoom(const QImage& frame, int zoom, double centreX, double centreY);
// JPEG bytes, encoded in memory; empty for a null image or a failed encoding.
QByteArray toJpeg(const QImage& image, int quality = 90);
// An image file (JPEG, PNG, BMP or any format Qt reads) scaled to fit `size`
// keeping its proportions; a null image when it cannot be read.
QImage readImageFile(const QString& path, const QSize& size = kFrameSize);

} // namespace zk::camera
