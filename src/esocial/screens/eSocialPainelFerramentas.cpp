// The event panel's repair tools of the pop-up menu: "Reiniciar todo o
// processo (VGE)", "Visualizar XML Assinado", "Excluir Evento", "Exportar XML
// Gerado", "Enviar ao eSocial (Retificação)" and "Corrigir Nr. Evento/Nr.
// Recibo", over the rules of esocial/FerramentasEventos.h. "Retificar" stays
// disabled: the rectification is "Enviar ao eSocial (Retificação)".

#include "esocial/screens/eSocialPainel.h"

#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/Alerta.h"
#include "esocial/EventosESocial.h"
#include "esocial/FerramentasEventos.h"
#include "esocial/GeracaoXML.h"
#include "esocial/PainelESocial.h"
#include "esocial/screens/eSocialAtualizaNrEventoNrRecibo.h"
#include "platform/data/Sql.h"
#include "platform/os/Folders.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

using eSocial::Evento;

namespace {

// The signed XML in a read-only text box, modal.
void mostraXMLPadrao(QWidget* pai, const QString& xml)
{
    QDialog d(pai);
    d.setWindowTitle(QStringLiteral("XML Assinado"));
    auto* l = new QVBoxLayout(&d);
    auto* t = new QPlainTextEdit(&d);
    t->setReadOnly(true);
    t->setLineWrapMode(QPlainTextEdit::NoWrap);
    t->setPlainText(xml);
    l->addWidget(t);
    d.resize(900, 600);
    d.exec();
}

} // namespace

// The menu must already hold its entries when this runs, since they are found by their text. It is
// meant for a single call: connect adds a connection each time, so a second call would make one
// click run its handler twice.
void TfrmeSocial::ligaFerramentas()
{
    // Both hooks can be replaced by another callable. The handlers test them before use: without
    // mostraXML nothing is displayed, and without escolhePastaExportacao the export ends as if the
    // folder choice had been cancelled.
    mostraXML = [this](const QString& xml) { mostraXMLPadrao(this, xml); };
    escolhePastaExportacao = [this] {
        return QFileDialog::getExistingDirectory(
            this, QStringLiteral("Pasta para exportação do XML"), zk::os::documentsFolder());
    };
    // The text must match the menu entry exactly, accents included, and the first match wins. When
    // nothing matches, the result is nullptr and the handler stays unconnected with no message, so
    // a renamed menu entry has to be renamed here too.
    const auto liga = [this](const QString& texto, void (TfrmeSocial::*f)()) -> QAction* {
        for (QAction* a : pmEventos->actions())
            if (a->text() == texto) {
                a->setEnabled(true);
                connect(a, &QAction::triggered, this, f);
                return a;
            }
        return nullptr;
    };
    pmReinicarTodoProcesso
        = liga(QStringLiteral("Reiniciar todo o processo (VGE)"), &TfrmeSocial::pmReinicarTodoProcessoClick);
    VisualizarXMLAssinado1 = liga(QStringLiteral("Visualizar XML Assinado"), &TfrmeSocial::VisualizarXMLAssinado1Click);
    ExcluirEvento1 = liga(QStringLiteral("Excluir Evento"), &TfrmeSocial::ExcluirEvento1Click);
    pmEnviarRetificacao
        = liga(QStringLiteral("Enviar ao eSocial (Retificação)"), &TfrmeSocial::pmEnviarRetificacaoClick);
    pmExportarXML = liga(QStringLiteral("Exportar XML Gerado"), &TfrmeSocial::pmExportarXMLClick);
    CorrigirNrEventoNrRecibo1
        = liga(QStringLiteral("Corrigir Nr. Evento/Nr. Recibo"), &TfrmeSocial::CorrigirNrEventoNrRecibo1Click);
}

void TfrmeSocial::pmReinicarTodoProcessoClick()
{
    // Only the four event pages, 0 to 3, are served. An index of -1 means that no page is open.
    if (pcEventos->currentIndex() < 0 || pcEventos->currentIndex() > 3)
        return;
    const Evento e = eventoAtual();
    const int lembrado = idAtual(e);
    const int idCliente = m_dm.cliente().id();
    auto& c = m_dm.dbTolvane();
    // There are two separate stops here. A false result from protege ends the action with nothing
    // more said by this method, while a text in recusa is the refusal given by the check, which is
    // shown to the user.
    QString recusa;
    if (!Dialogos::protege([&] { recusa = eSocial::checaReinicio(c, e, idCliente, linhas(e)); }))
        return;
    if (!recusa.isEmpty()) {
        Dialogos::erro(recusa);
        return;
    }
    Geral::AlertaeSocial(eSocial::kTituloReinicio, eSocial::textoAlertaReinicio(e));
    if (!Dialogos::confirma(
            QStringLiteral("Confirma o Processo ?"), QStringLiteral("Cuidado"), false, Dialogos::Icone::Aviso))
        return;
    Geral::Aguarde(QStringLiteral("Marcando registro para serem reiniciados..."));
    // The ids come from the rows in memory, so they have to be collected before AtualizaRegistros
    // runs.
    const std::vector<int> ids = eSocial::eventosAReiniciar(e, linhas(e));
    Geral::Aguarde(QStringLiteral("Reiniciando registros..."));
    Dialogos::protege([&] { eSocial::reiniciaEventos(c, e, idCliente, ids); });
    // The result of protege is not tested, so the wait message is cleared and the list reloaded
    // after a failed restart as well, and the grid shows what the database then holds.
    Geral::Aguarde(QString());
    AtualizaRegistros();
    localiza(e, lembrado, -1);
}

void TfrmeSocial::VisualizarXMLAssinado1Click()
{
    if (pcEventos->currentIndex() < 0 || pcEventos->currentIndex() > 3)
        return;
    const Evento e = eventoAtual();
    // An id of 0 or less means there is no event to show.
    const int lembrado = idAtual(e);
    if (lembrado <= 0)
        return;
    // The XML is requested by event id over the connection, not taken from the row in memory. An
    // empty result means the event is not signed and gives a message instead of an empty window.
    QString xml;
    if (!Dialogos::protege([&] { xml = eSocial::xmlAssinado(m_dm.dbTolvane(), e, m_dm.cliente().id(), lembrado); }))
        return;
    if (xml.isEmpty()) {
        Dialogos::erro(eSocial::kXmlNaoAssinado);
        return;
    }
    if (mostraXML)
        mostraXML(xml);
    localiza(e, lembrado, -1);
}

void TfrmeSocial::ExcluirEvento1Click()
{
    const Evento e = eventoAtual();
    // Only S2220 and S2240 can be deleted from here; on the other two tabs the action ends without
    // a message.
    if (pcEventos->currentIndex() < 0 || (e != Evento::S2220 && e != Evento::S2240))
        return;
    // The row number is kept because the id will be gone after the deletion. With row 4 current,
    // the final call is localiza(e, 0, 4): id 0 names no event and 4 gives the place in the grid.
    const int anterior = grade(e)->currentIndex().row();
    const eSocial::PedidoExclusao p = eSocial::checaExclusao(e, linhas(e));
    if (!p.erro.isEmpty()) {
        Dialogos::erro(p.erro);
        localiza(e, 0, anterior);
        return;
    }
    // An authorised event needs two confirmations, this warning and then the question below. Other
    // events get only the question, because the && skips the first dialog.
    if (p.autorizado
        && !Dialogos::confirma(
            eSocial::kAvisoExclusaoAutorizado, QStringLiteral("Cuidado"), false, Dialogos::Icone::Aviso))
        return;
    if (!Dialogos::confirma(eSocial::perguntaExclusao(p), QStringLiteral("Cuidado"), true, Dialogos::Icone::Aviso))
        return;
    // Starting from false lets an exception inside protege and a false result from RemoveEvento
    // end in the same error message, with no reload.
    bool ok = false;
    Dialogos::protege(
        [&] { ok = eSocial::RemoveEvento(m_dm.dbTolvane(), m_dm.cliente().id(), p.idEvento, eSocial::nomeEvento(e)); });
    if (!ok) {
        Dialogos::erro(eSocial::kErroRemocao);
        return;
    }
    Dialogos::informacao(p.autorizado ? eSocial::kEventoRemovidoAutorizado : eSocial::kEventoRemovido);
    AtualizaRegistros();
    localiza(e, 0, anterior);
}

void TfrmeSocial::CorrigirNrEventoNrRecibo1Click()
{
    if (pcEventos->currentIndex() < 0 || pcEventos->currentIndex() > 3)
        return;
    const Evento e = eventoAtual();
    const QSqlRecord* atual = registroAtual(e);
    if (!atual)
        return;
    const QSqlRecord& r = *atual;
    // Trimming matters for the status test below, where a value padded with blanks must still
    // equal kAutorizado. A field missing from the record reads as an empty text.
    const auto texto = [&](const char* f) { return r.value(QString::fromLatin1(f)).toString().trimmed(); };
    if (texto("MENSAGERIA_STATUS_EVENTO") == eSocial::kAutorizado)
        return;
    TfrmeSocialAtualizaNrEventoNrRecibo d(m_dm, this);
    // Everything the dialog needs is copied out of the record before exec, and nothing reads r
    // afterwards, so Proc_SelCliente is free to replace the rows.
    d.TipoEvento = eSocial::nomeEvento(e);
    d.EventoAnterior = texto("MENSAGERIA_NR_EVENTO");
    d.ReciboAnterior = texto("MENSAGERIA_NR_RECIBO");
    d.IdEmpregado = texto("ID_EMPREGADO");
    d.IdEvento = r.value(eSocial::chaveEvento(e)).toInt();
    d.NomeEmpregado = texto("NOME_EMPREGADO");
    d.CPFEmpregado = texto("IDEVINCULO_CPFTRAB");
    d.MatriculaEmpregado = texto("IDEVINCULO_MATRICULA");
    if (d.exec() == QDialog::Accepted)
        Proc_SelCliente();
}

void TfrmeSocial::pmExportarXMLClick()
{
    if (pcEventos->currentIndex() < 0 || pcEventos->currentIndex() > 3)
        return;
    const Evento e = eventoAtual();
    const QString escolhida = escolhePastaExportacao ? escolhePastaExportacao() : QString();
    if (escolhida.isEmpty())
        return;
    // The files go to the folder returned here, which may differ from the one chosen. An empty
    // result stops the export.
    const QString pasta = ConfiguraDireSocial(e, QStringLiteral("EXPORTAR_XML"), escolhida);
    if (pasta.isEmpty())
        return;
    eSocial::ResultadoExportacao r;
    if (!Dialogos::protege(
            [&] { r = eSocial::exportaXML(m_dm.dbTolvane(), e, m_dm.cliente().id(), linhas(e), pasta); }))
        return;
    // A complete export ends without a message; only an incomplete one is reported.
    if (r.incompleto)
        Dialogos::erro(eSocial::kExportacaoIncompleta);
}

// Sends one rectification at a time. The first half settles which event that is, in alvo, and the
// receipt check, the sending and each localiza call then use that id.
void TfrmeSocial::pmEnviarRetificacaoClick()
{
    if (pcEventos->currentIndex() < 0 || pcEventos->currentIndex() > 3)
        return;
    const Evento e = eventoAtual();
    if (e == Evento::S2221)
        return;
    auto& c = m_dm.dbTolvane();
    const int idCliente = m_dm.cliente().id();
    // The row is read before any reload and goes to localiza together with the id.
    const int linha = grade(e)->currentIndex().row();
    const auto marcados = eSocial::eventosMarcados(e, linhas(e));
    // The event rectified is the one whose receipt is checked: the one
    // ticked row, else the current row.
    int alvo = marcados.size() == 1 ? marcados.front().id : idAtual(e);
    if (alvo <= 0)
        return;
    // With several rows ticked, the current row decides, not the ticks. If events 7, 8 and 9 are
    // ticked and the current row is 8, alvo becomes 8 once the user has agreed.
    if (marcados.size() > 1) {
        const QSqlRecord* atual = registroAtual(e);
        alvo = idAtual(e);
        if (!atual || alvo <= 0)
            return;
        // The name is copied before marcaSomente and the reloads, so the question does not depend
        // on the record still being there.
        const QString nome = eSocial::textoDe(*atual, "NOME_EMPREGADO");
        // The ticks are changed before the question is asked. Answering Não therefore still has to
        // reload the list, which its branch does before leaving.
        if (!Dialogos::protege([&] { eSocial::marcaSomente(c, e, idCliente, alvo); }))
            return;
        const bool sim
            = Dialogos::pergunta(QStringLiteral("Erro"),
                  QStringLiteral("A retificação só é feita de um evento por vez.\rDeseja fazer a "
                                 "retificação do evento atual ?\r")
                      + nome,
                  Dialogos::Icone::Pergunta, { Dialogos::Botao::Sim, Dialogos::Botao::Nao }, Dialogos::Botao::Sim)
            == Dialogos::Botao::Sim;
        if (!sim) {
            AtualizaRegistros();
            localiza(e, alvo, linha);
            return;
        }
    }
    AtualizaRegistros();
    localiza(e, alvo, linha);
    QString recibo;
    // The receipt is read for alvo over the connection after the reload. Without one there is
    // nothing to rectify, and the sending is not attempted.
    if (!Dialogos::protege([&] { recibo = eSocial::reciboDoEvento(c, e, idCliente, alvo); }))
        return;
    if (recibo.isEmpty()) {
        Dialogos::erro(eSocial::kSemReciboRetificacao);
        AtualizaRegistros();
        localiza(e, alvo, linha);
        return;
    }
    if (!Configuracao_eSocial())
        return;
    // Without a following ::, eSocial is a variable here and not the namespace. Before :: only
    // namespaces and types are looked up, which is why both uses can stand in one method.
    zk::esocial::MotorESocial motor = eSocial;
    eSocial::ResultadoEnvio r;
    Geral::Aguarde(QStringLiteral("Enviando evento(s) %1 !!!").arg(eSocial::nomeEvento(e)));
    const bool ok = Dialogos::protege(
        [&] { r = eSocial::enviaRetificacao(c, motor, e, idCliente, alvo, PastaTX2, m_dm.sessao().IdUsuarioSel); });
    Geral::Aguarde(QString());
    // An empty answer leaves the previous text in mmoRetorno.
    if (!r.retorno.isEmpty())
        mmoRetorno->setPlainText(r.retorno);
    mostraErrosGravacao(r.errosGravacao);
    const QString nome = eSocial::nomeEvento(e);
    // Either a false protege or a false r.ok counts as failure. The error text is appended after
    // arg has run, so a percent sign inside it is not taken for a placeholder.
    if (!ok || !r.ok)
        Dialogos::aviso(QStringLiteral("Um ou mais eventos %1 não puderam ser enviados !!!").arg(nome)
            + (r.erro.isEmpty() ? QString() : u'\n' + r.erro));
    else
        Dialogos::informacao(QStringLiteral("Evento(s) %1 Enviados com sucesso !!!").arg(nome.toLower()));
    AtualizaRegistros();
    localiza(e, alvo, linha);
}
