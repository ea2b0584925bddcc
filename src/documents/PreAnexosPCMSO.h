#pragma once
// The pre-annex pages of a PCMSO print: the client's chosen PDF files read
// in their stored order, checked whole first (a missing file or one over
// the page limit stops the print), then drawn page by page into pictures
// kept in memory, numbered over all files from 1. Nothing is written to
// disk. Rules only.

#include "core/Progresso.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <QVector>

namespace zk::data {
class Connection;
}

namespace PreAnexosPCMSO {

using zk::data::Connection;

constexpr int kLimitePaginas = 100;

struct Pagina {
    int item = 0; // from 1, running over every file of the print
    QImage imagem;
};

struct Resultado {
    // At least one pre-annex file is chosen for the PCMSO.
    bool selecionado = false;
    // The message that stops the print (title "Erro"); empty when it goes on.
    QString recusa;
    // One "Erro ao processar arquivos do pré-anexos" per file that could
    // not be read or drawn: reported, skipped, and the print goes on.
    QStringList avisos;
    QVector<Pagina> paginas; // in item order
};

// dpi: the resolution of the page pictures; tipo: the document whose files
// are read ("PCMSO", "PGR").
Resultado prepara(Connection& c, int idCliente, const zk::Progresso& progresso = {}, int dpi = 150,
    const QString& tipo = QStringLiteral("PCMSO"));

} // namespace PreAnexosPCMSO
