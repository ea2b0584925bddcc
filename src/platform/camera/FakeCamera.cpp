/*
 * Answers the camera interface from a fixed name list and one still image, with no device
 * involved. capture() emits its signal before returning, so receivers must be connected first, and
 * it needs a selected name as well as a frame.
 */
#include "platform/camera/FakeCamera.h"

#include <QLabel>

namespace zk::camera {

FakeCamera::FakeCamera(QStringList names, QImage frame)
    : m_names(std::move(names))
    , m_frame(std::move(frame))
{
}

bool FakeCamera::select(const QString& name)
{
    m_selected = m_names.contains(name) ? name : QString();
    return !m_selected.isEmpty();
}

QWidget* FakeCamera::createView(QWidget* parent)
{
    auto* l = new QLabel(parent);
    if (!m_frame.isNull())
        l->setPixmap(QPixmap::fromImage(m_frame));
    return l;
}

void FakeCamera::capture()
{
    if (m_frame.isNull() || m_selected.isEmpty())
        emit captureFailed(QStringLiteral("no frame"));
    else
        emit frameCaptured(m_frame);
}

} // namespace zk::camera
