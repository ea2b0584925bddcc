/*
 * Takes a document text from its row to the editor and back. The row is located first, the
 * installed editor hook is then called with its content, and only the answer "SIM" leads to a
 * write. Who owns the row decides where the text goes: to the database through grava, or into the
 * data set of the calling screen, which saves it itself. The last answer is kept in a static that
 * callers read afterwards.
 */
#include "core/screens/EditorDeTextos.h"

#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "platform/common/Error.h"
#include "platform/data/Connection.h"
#include "platform/data/DataSet.h"

namespace Geral {

namespace {
AbreEditorTextos& editor()
{
    static AbreEditorTextos f;
    return f;
}
QString& resposta()
{
    static QString r = QStringLiteral("NÃO");
    return r;
}
} // namespace

void instalaEditorDeTextos(AbreEditorTextos abre)
{
    editor() = std::move(abre);
}

QString RespostaEditorDeTextos()
{
    return resposta();
}

void EditorDeTextos(
    const QString& chave, const QString& variante, int idCliente, int codigo, const DocumentosTexto::Contexto& ctx)
{
    TDMBase* dm = TDMBase::instancia();
    if (!dm)
        return;
    EditorDeTextos(dm->dbTolvane(), chave, variante, idCliente, codigo, ctx);
}

void EditorDeTextos(zk::data::Connection& c, const QString& chave, const QString& variante, int idCliente, int codigo,
    const DocumentosTexto::Contexto& ctx)
{
    using namespace DocumentosTexto;
    const std::optional<Definicao> def = definicao(chave);
    const bool doChamador = def && def->linha == Linha::Chamador;
    // Reset before anything can fail, so that an early return never leaves the "SIM" of a previous
    // edit to be read.
    resposta() = QStringLiteral("NÃO");

    Alvo alvo;
    try {
        if (!doChamador)
            garanteBibliografias(c);
        alvo = localiza(c, chave, variante, idCliente, codigo, ctx);
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
        return;
    }
    if (!editor()) {
        Dialogos::aviso(QStringLiteral("Esta tela ainda não está disponível nesta versão."));
        return;
    }
    // Only the texts the calling screen saves itself close without a question.
    const bool pergunta = chave != QLatin1String("OBS_AGENDA") && chave != QLatin1String("CLIENTE_JORNADA_DE_TRABALHO");
    const RespostaEditorTextos r = editor()({ chave, alvo.titulo, alvo.conteudo, pergunta });
    resposta() = r.resposta;
    if (r.resposta != QLatin1String("SIM"))
        return;

    if (doChamador) {
        zk::data::DataSet* ds = ctx.dataSet;
        try {
            // A data set already being edited or inserted into keeps its state and its pending
            // values; only a browsing one is put into edit.
            if (ds->state() == zk::data::DataSet::State::Browse)
                ds->edit();
            ds->setValue(alvo.coluna, r.conteudo);
        } catch (const zk::Error& e) {
            Dialogos::erro(e.message());
        }
        return;
    }
    Aguarde(QStringLiteral("Gravando dados..."));
    try {
        grava(c, alvo, r.conteudo);
        Aguarde(QString());
    } catch (const zk::Error& e) {
        Aguarde(QString());
        // The user said "SIM" but nothing was stored, so the caller must not read it as saved.
        resposta() = QStringLiteral("NÃO");
        Dialogos::erro(e.message());
        return;
    }
    if (ctx.dataSet && ctx.dataSet->isOpen()) {
        try {
            ctx.dataSet->refresh();
        } catch (const zk::Error& e) {
            // The text is saved; the caller's grid shows it on its next refresh.
            Dialogos::erro(e.message());
        }
    }
}

} // namespace Geral
