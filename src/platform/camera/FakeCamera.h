#pragma once
// A camera for tests and the screen gallery: a fixed list of names and a
// frame handed back at once by capture(); a frame left null makes the
// capture fail. Installed through zk::camera::setFactory.

#include "platform/camera/Camera.h"

namespace zk::camera {

class FakeCamera : public Camera {
    Q_OBJECT
public:
    explicit FakeCamera(QStringList names = {}, QImage frame = {});

    QStringList devices() const override { return m_names; }
    bool select(const QString& name) override;
    QString selected() const override { return m_selected; }
    QWidget* createView(QWidget* parent) override;
    void start() override
    {
        ++starts;
        running = true;
    }
    void stop() override { running = false; }
    void capture() override;

    bool running = false;
    int starts = 0;

private:
    QStringList m_names;
    QImage m_frame;
    QString m_selected;
};

} // namespace zk::camera
