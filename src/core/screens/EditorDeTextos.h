#pragma once
// The one entry through which every screen edits the text of a document key
// (the keys and their rules: core/DocumentosTexto.h). It shows the editor
// through a hook the admin library installs (Geral::instalaEditorDeTextos),
// so the core screens do not link that window; no transaction is open while
// the editor is shown.

#include "core/DocumentosTexto.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace Geral {

struct PedidoEditorTextos {
    QString chave; // documento_edicao
    QString titulo;
    QByteArray conteudo; // the stored text (RTF or plain text)
    bool perguntaAoFechar; // false for the texts the calling screen saves
};

struct RespostaEditorTextos {
    QString resposta = QStringLiteral("NÃO"); // "SIM" saves
    QByteArray conteudo; // the edited text as RTF
};

using AbreEditorTextos = std::function<RespostaEditorTextos(const PedidoEditorTextos&)>;

// Installed by the admin library (registraEditorTextos) or by tests.
void instalaEditorDeTextos(AbreEditorTextos abre);
// The answer of the last edit ("SIM"/"NÃO").
QString RespostaEditorDeTextos();

// Edits the text of a document key on the program's connection; see the
// overload.
void EditorDeTextos(const QString& chave, const QString& variante = QStringLiteral("0"), int idCliente = 0,
    int codigo = 0, const DocumentosTexto::Contexto& ctx = {});
// Makes sure the bibliography rows exist, finds the key's row, shows the
// editor and, on "SIM", writes the text (owned rows) or hands it to the
// caller's data set (caller's rows). Failures are shown with the dialog
// service; nothing is left half written.
void EditorDeTextos(zk::data::Connection& c, const QString& chave, const QString& variante, int idCliente, int codigo,
    const DocumentosTexto::Contexto& ctx = {});

} // namespace Geral
