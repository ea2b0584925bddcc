/*
 * Drives a real camera through one capture session that lives as long as the object. select()
 * replaces the device and its QCamera, while the session and the image capture stay, so the view
 * and signal connections survive a change of camera. After selecting, start() must have made the
 * camera active before capture() can succeed; otherwise capture() reports a failure through the
 * signal.
 */
#include "platform/camera/QtCamera.h"

#include <QCamera>
#include <QCameraFormat>
#include <QImageCapture>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoWidget>

#include <cstdlib>
#include <limits>

namespace zk::camera {

namespace {

// Distance is the difference in width plus the difference in height: against 320 x 240, 640 x 480
// scores 560 and 352 x 288 scores 80, so the latter wins. On a tie the first format listed stays.
// A device listing no formats yields a null format.
QCameraFormat nearestFormat(const QCameraDevice& device, const QSize& wanted)
{
    QCameraFormat best;
    int distance = std::numeric_limits<int>::max();
    for (const QCameraFormat& f : device.videoFormats()) {
        const QSize s = f.resolution();
        const int d = std::abs(s.width() - wanted.width()) + std::abs(s.height() - wanted.height());
        if (d < distance) {
            distance = d;
            best = f;
        }
    }
    return best;
}

} // namespace

QtCamera::QtCamera()
    : m_session(std::make_unique<QMediaCaptureSession>())
    , m_capture(std::make_unique<QImageCapture>())
{
    m_session->setImageCapture(m_capture.get());
    connect(m_capture.get(), &QImageCapture::imageCaptured, this,
        [this](int, const QImage& frame) { emit frameCaptured(frame); });
    connect(m_capture.get(), &QImageCapture::errorOccurred, this,
        [this](int, QImageCapture::Error, const QString& text) { emit captureFailed(text); });
}

QtCamera::~QtCamera()
{
    stop();
    // The session is declared first and so destroyed last; detaching keeps it from pointing at a
    // camera or capture object that is already gone.
    m_session->setCamera(nullptr);
    m_session->setImageCapture(nullptr);
    m_session->setVideoOutput(nullptr);
}

QStringList QtCamera::devices() const
{
    QStringList names;
    for (const QCameraDevice& d : QMediaDevices::videoInputs())
        names << d.description();
    return names;
}

bool QtCamera::select(const QString& name)
{
    // The old camera is stopped and detached before it is destroyed, and the device is cleared so
    // that an unknown name leaves nothing selected.
    stop();
    m_session->setCamera(nullptr);
    m_camera.reset();
    m_device = {};
    for (const QCameraDevice& d : QMediaDevices::videoInputs())
        if (d.description() == name) {
            m_device = d;
            // When two cameras share a description, the first one listed is taken.
            break;
        }
    if (m_device.isNull())
        return false;
    m_camera = std::make_unique<QCamera>(m_device);
    const QCameraFormat f = nearestFormat(m_device, kFrameSize);
    // Without a usable format the camera keeps its default.
    if (!f.isNull())
        m_camera->setCameraFormat(f);
    m_session->setCamera(m_camera.get());
    return true;
}

QString QtCamera::selected() const
{
    return m_device.isNull() ? QString() : m_device.description();
}

QWidget* QtCamera::createView(QWidget* parent)
{
    auto* view = new QVideoWidget(parent);
    view->setAspectRatioMode(Qt::KeepAspectRatio);
    // The session has one video output, so a newer view takes the live image from the earlier one.
    m_session->setVideoOutput(view);
    return view;
}

void QtCamera::start()
{
    if (m_camera)
        m_camera->start();
}

void QtCamera::stop()
{
    if (m_camera)
        m_camera->stop();
}

void QtCamera::capture()
{
    // start() takes effect asynchronously, so a capture right after it can still end here.
    if (!m_camera || !m_camera->isActive() || !m_capture->isReadyForCapture()) {
        emit captureFailed(QStringLiteral("camera not ready"));
        return;
    }
    m_capture->capture();
}

} // namespace zk::camera
