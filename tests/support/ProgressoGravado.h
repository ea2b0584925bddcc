#pragma once
// A progress that writes down what the rules report, in order: each step's
// text, "" for the end of the display and "%N" for a position. It asks to
// cancel once a position of at least `cancelaEm` was reported (-1: never).

#include "core/Progresso.h"

#include <QStringList>

namespace zktest {

struct ProgressoGravado {
    QStringList passos;
    int cancelaEm = -1;
    int ultima = -1;

    zk::Progresso progresso()
    {
        zk::Progresso p;
        p.texto = [this](const QString& t) { passos << t; };
        p.posicao = [this](int pos) {
            passos << u'%' + QString::number(pos);
            ultima = pos;
        };
        p.cancelado = [this] { return cancelaEm >= 0 && ultima >= cancelaEm; };
        return p;
    }
};

} // namespace zktest
