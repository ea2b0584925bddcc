// The event panel's "Validar Dados", "Gerar XML" and client validation: the
// pop-up items and the header button, over the rules of
// esocial/ValidacaoEventos.h and esocial/GeracaoXML.h.

#include "esocial/screens/eSocialPainel.h"

#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/Alerta.h"
#include "esocial/GeracaoXML.h"
#include "esocial/RespRegAmb.h"
#include "esocial/ValidaESocial.h"
#include "esocial/ValidacaoEventos.h"
#include "esocial/screens/eSocialPainelModelo.h"
#include "platform/common/Error.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

using eSocial::Evento;

// Needs pmEventos to hold its actions already, because the items are found by their exact caption.
// A caption that matches none of the four leaves its item unconnected without any message, so a
// renamed menu text must be changed here too. Each call connects the signals again, so a second
// call would make one click run its handler twice.
void TfrmeSocial::montaValidacaoXML()
{
    // Both folders hang on the executable's folder, not on the working directory, which depends on
    // how the program was started.
    PastaTX2 = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("TX2"));
    PastaEsquemasPrograma = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("esocial"));

    // The header button (montaTela), shown once the client was validated.
    connect(bbValidar, &QPushButton::clicked, this, &TfrmeSocial::bbValidarClick);

    for (QAction* a : pmEventos->actions()) {
        if (a->text() == u"Processar Tudo")
            pmProcessarTudo = a;
        else if (a->text() == u"Validar Dados")
            pmValidarDados = a;
        else if (a->text() == u"Gerar XML")
            pmGerarXML = a;
        else if (a->text() == u"Situação detalhada")
            pmSituacaoDetalhada = a;
    }
    if (pmValidarDados) {
        pmValidarDados->setEnabled(true);
        connect(pmValidarDados, &QAction::triggered, this, &TfrmeSocial::pmValidarDadosClick);
    }
    if (pmGerarXML) {
        pmGerarXML->setEnabled(true);
        connect(pmGerarXML, &QAction::triggered, this, &TfrmeSocial::pmGerarXMLClick);
    }
    if (pmSituacaoDetalhada) {
        pmSituacaoDetalhada->setEnabled(true);
        connect(pmSituacaoDetalhada, &QAction::triggered, this, &TfrmeSocial::pmSituacaoDetalhadaClick);
    }
}

// The grid's current row is used directly as an index into linhas(e), so the grid must show the
// rows in the list's order. The pointer leads into that list: use it before the rows are reloaded.
// Without a current row, row() is -1 and the answer is null.
const QSqlRecord* TfrmeSocial::registroAtual(Evento e) const
{
    const int l = grade(e)->currentIndex().row();
    if (l < 0 || l >= int(linhas(e).size()))
        return nullptr;
    return &linhas(e)[std::size_t(l)];
}

// Gives 0 when no row is current; localiza takes 0 as "no id to look for".
int TfrmeSocial::idAtual(Evento e) const
{
    const QSqlRecord* r = registroAtual(e);
    return r ? r->value(eSocial::chaveEvento(e)).toInt() : 0;
}

// Looks for the id first and falls back on the row number. With id 0 and linha 2 in a list of five
// rows, the third row becomes current; linha -1 switches the fallback off.
void TfrmeSocial::localiza(Evento e, int id, int linha)
{
    const auto& l = linhas(e);
    for (std::size_t i = 0; i < l.size(); ++i)
        if (id > 0 && l[i].value(eSocial::chaveEvento(e)).toInt() == id) {
            grade(e)->setCurrentIndex(grade(e)->model()->index(int(i), 0));
            return;
        }
    // A row number past the end of a list that became shorter leaves the selection alone.
    if (linha >= 0 && linha < int(l.size()))
        grade(e)->setCurrentIndex(grade(e)->model()->index(linha, 0));
}

// Clearing ProcessaTudo makes ValidaDados show its success message, which is held back while the
// flag is set.
void TfrmeSocial::pmValidarDadosClick()
{
    ProcessaTudo = false;
    ValidaDados();
}

void TfrmeSocial::pmGerarXMLClick()
{
    ProcessaTudo = false;
    GeraXML();
}

void TfrmeSocial::ValidaDados()
{
    // currentIndex() is -1 when there is no tab; tabs after the fourth have nothing to validate
    // here.
    if (pcEventos->currentIndex() < 0 || pcEventos->currentIndex() > 3)
        return;
    const Evento e = eventoAtual();
    const int lembrado = idAtual(e);
    const auto marcadas = eSocial::linhasAValidar(e, linhas(e));
    if (marcadas.empty()) {
        Dialogos::erro(eSocial::kNenhumParaValidar);
        return;
    }
    auto& c = m_dm.dbTolvane();
    eSocial::ResultadoValidacao r;
    habilitaComandos(false);
    Geral::Aguarde(eSocial::textoAguardeValidacao(e));
    Geral::AguardeProgresso(0);
    // r is declared outside the lambda and stays as constructed if protege reports a failure.
    // Closing the wait text and enabling the commands stand after the call, so they are also
    // reached when ok is false.
    const bool ok = Dialogos::protege([&] {
        // The start date is read for S2240 alone; the other events pass a null date.
        const QDate inicio = e == Evento::S2240 ? eSocial::dataInicioCondicoes(c) : QDate();
        r = eSocial::ValidaDados(
            c, e, marcadas, m_dm.Ano_Base_PCMSO, inicio, [](int p) { Geral::AguardeProgresso(p); });
    });
    Geral::Aguarde(QString());
    habilitaComandos(true);
    if (r.semFormatacaoPCMSO)
        Dialogos::erro(eSocial::kSemFormatacaoPCMSO);
    if (ok) {
        // A failed validation is reported even while ProcessaTudo is set; success then stays
        // silent.
        if (!r.todosValidos())
            Dialogos::aviso(eSocial::mensagemValidacao(e, false), QStringLiteral("Atenção"));
        else if (!ProcessaTudo)
            Dialogos::informacao(eSocial::mensagemValidacao(e, true), QStringLiteral("Atenção"));
    }
    // The reload comes before localiza, so that the remembered id is looked up in the new rows.
    AtualizaRegistros();
    localiza(e, lembrado, -1);
}

// A validation that fails to run counts as "not validated", with the message v was constructed
// with. The outcome is kept per client in mdClientesValidados, where bbValidarClick reads it,
// while the header button changes just when idCliente is the current client.
bool TfrmeSocial::ValidaDadosCliente(int idCliente)
{
    eSocial::ValidacaoCliente v;
    if (!Dialogos::protege([&] { v = eSocial::ValidaDadosCliente(m_dm.dbTolvane(), idCliente); }))
        v.validado = false;
    ClienteValidado = v.validado;
    EnviaEventoeSocial = v.enviaEventoeSocial;
    if (pmProcessarTudo)
        pmProcessarTudo->setText(eSocial::legendaProcessarTudo(EnviaEventoeSocial));
    mdClientesValidados.insert(idCliente, { v.validado, v.mensagem });
    if (idCliente == m_dm.cliente().id()) {
        bbValidar->setText(ClienteValidado ? QStringLiteral("CLIENTE VALIDADO") : QStringLiteral("CLIENTE A VALIDAR"));
        // Flat colours (a border makes the sheet draw the whole button); the red
        // is darkened so the yellow text keeps its contrast.
        bbValidar->setStyleSheet(ClienteValidado
                ? QStringLiteral(
                    "QPushButton { background-color: rgb(0, 128, 0); color: rgb(255, 255, 255); border: 1px solid "
                    "rgb(0, 64, 0); padding: 3px 8px; }")
                : QStringLiteral(
                    "QPushButton { background-color: rgb(192, 0, 0); color: rgb(255, 255, 0); border: 1px solid "
                    "rgb(96, 0, 0); padding: 3px 8px; }"));
        bbValidar->show();
        for (Evento e : painel::kEventos)
            mostraMotivoVazio(e);
    }
    return ClienteValidado;
}

// Runs no validation: it shows the stored outcome, and the reason if the client was refused. A
// client without an entry gets the text without a state.
void TfrmeSocial::bbValidarClick()
{
    const auto it = mdClientesValidados.constFind(m_dm.cliente().id());
    if (it == mdClientesValidados.constEnd())
        Geral::AlertaeSocial(QStringLiteral("Esse cliente "), QString());
    else if (it->validado)
        Geral::AlertaeSocial(QStringLiteral("Esse cliente está VALIDADO"), QString());
    else
        Geral::AlertaeSocial(QStringLiteral("Esse cliente não está VALIDADO"), it->mensagem);
}

// The row pointer is used at once, before any reload could replace the list it leads into.
void TfrmeSocial::pmSituacaoDetalhadaClick()
{
    if (pcEventos->currentIndex() < 0 || pcEventos->currentIndex() > 3)
        return;
    const Evento e = eventoAtual();
    const QSqlRecord* r = registroAtual(e);
    if (!r)
        return;
    eSocial::SituacaoDetalhada s;
    if (Dialogos::protege([&] { s = eSocial::situacaoDetalhada(m_dm.dbTolvane(), e, *r); }))
        Geral::AlertaeSocial(s.titulo, s.texto);
}

void TfrmeSocial::GeraXML()
{
    if (pcEventos->currentIndex() < 0 || pcEventos->currentIndex() > 3)
        return;
    const Evento e = eventoAtual();
    const int lembrado = idAtual(e);
    // Kept besides the id: if the event is no longer in the list after the reload, localiza
    // selects whatever now stands in this row.
    const int linha = grade(e)->currentIndex().row();
    // The selection, the configuration and the output folder are checked before the commands are
    // disabled, so these early returns have nothing to restore.
    const QString problema = eSocial::checaSelecaoGeracao(e, linhas(e));
    if (!problema.isEmpty()) {
        Dialogos::erro(problema);
        return;
    }
    if (!Configuracao_eSocial())
        return;
    const QString pasta = ConfiguraDireSocial(e, QStringLiteral("GERAR_XML"));
    if (pasta.isEmpty())
        return;

    // A local copy of the panel's member, which the lambda below uses by reference. The member
    // shares its name with the namespace; before "::" the language looks up namespaces and types
    // only, so both can be used in this method.
    zk::esocial::MotorESocial motor = eSocial;

    eSocial::ParametrosGeracao p;
    p.idCliente = m_dm.cliente().id();
    p.pastaTemplates = PastaTX2;
    p.pastaSaida = pasta;
    p.prefixoERP = m_dm.cliente().chaveXML();
    p.progresso = [](int v) { Geral::AguardeProgresso(v); };
    const auto marcados = eSocial::eventosMarcados(e, linhas(e));

    habilitaComandos(false);
    if (e == Evento::S2210 || e == Evento::S2221)
        Geral::Aguarde(QStringLiteral("Selecionando clientes..."));
    Geral::Aguarde(eSocial::textoAguardeGeracao(e));
    // Failure comes back in r.ok and r.erro here, not through protege as in ValidaDados.
    const eSocial::ResultadoGeracao r = eSocial::GeracaoXML(
        m_dm.dbTolvane(), e, marcados,
        [&motor](const QString& tx2, int sequencia) { return motor.gerarXmlPorTx2(tx2, sequencia); }, p);
    Geral::Aguarde(QString());
    habilitaComandos(true);

    if (!r.ok)
        Dialogos::erro(eSocial::mensagemGeracao(e, false) + QStringLiteral("\n") + r.erro);
    else if (!ProcessaTudo)
        Dialogos::informacao(eSocial::mensagemGeracao(e, true), QStringLiteral("Atenção"));
    AtualizaRegistros();
    localiza(e, lembrado, linha);
}
