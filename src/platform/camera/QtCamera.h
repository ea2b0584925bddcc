#pragma once
// The Qt Multimedia camera: QMediaDevices' video inputs, a QCamera in the
// video format nearest to 320 x 240, a QMediaCaptureSession showing it in a
// QVideoWidget and a QImageCapture grabbing frames into memory (no file).
// Created by zk::camera::create(); a machine without a camera lists none.

#include "platform/camera/Camera.h"

#include <QCameraDevice>

#include <memory>

class QCamera;
class QImageCapture;
class QMediaCaptureSession;

namespace zk::camera {

class QtCamera : public Camera {
    Q_OBJECT
public:
    QtCamera();
    ~QtCamera() override;

    QStringList devices() const override;
    bool select(const QString& name) override;
    QString selected() const override;
    QWidget* createView(QWidget* parent) override;
    void start() override;
    void stop() override;
    void capture() override;

private:
    std::unique_ptr<QMediaCaptureSession> m_session;
    std::unique_ptr<QCamera> m_camera;
    std::unique_ptr<QImageCapture> m_capture;
    QCameraDevice m_device;
};

} // namespace zk::camera
