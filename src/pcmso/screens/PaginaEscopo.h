#pragma once
// A page of the scope screen's "Formatação" tab that shows and keeps one part
// of the current group (its exams, its risk agents, its S-2240 harmful
// agents). The scope screen builds each page once and calls `mostra` whenever
// the base year, the sector or the current group changes; a page that changed
// the group's rows says so with `grupoAlterado`, and the screen reloads its
// summaries.

#include "pcmso/ContextoEscopo.h"

#include <QWidget>

class PaginaEscopo : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    ~PaginaEscopo() override = default;

    // Shows the context's group (none when !c.temGrupo()); the maintenance
    // buttons only while c.editavel.
    virtual void mostra(const ContextoEscopo& c) = 0;

signals:
    void grupoAlterado();
};
