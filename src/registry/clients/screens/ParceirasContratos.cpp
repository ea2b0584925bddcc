/*
 * Sets up the registry of one client's partner contracts: a list limited to that client, a short
 * form and the rules that save and delete. The client id given at construction filters the list,
 * goes into each new record and is passed to the delete. The table's key has two columns, so keys
 * travel as a map of both. The list is not updated by a save; it is read again when the operator
 * returns to its tab.
 */
#include "registry/clients/screens/ParceirasContratos.h"

#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/Formulario.h"
#include "platform/data/DataSet.h"
#include "platform/grid/FieldBinder.h"
#include "registry/clients/ClienteRegras.h"
#include "registry/clients/ParceirasRegras.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

namespace P = RegistryPesquisa;

TfrmSubContratada_Contrato::TfrmSubContratada_Contrato(TDMBase& dm, int idCliente, QWidget* parent)
    : RegistryScreen(dm.dbTolvane(), parent), m_dm(dm), m_idCliente(idCliente)
{
    Parametros p;
    p.titulo = QStringLiteral("Cadastro de SubContratadas - Contratos");
    p.lista.tabela = QStringLiteral("SUBCONTRATADA_CONTRATO");
    // The generated key first: the generator fills the first key column.
    p.lista.chave = {QStringLiteral("ID_CONTRATO"), QStringLiteral("ID_CLIENTE")};
    // The name after the colon must match the parameter on the next line, which carries the
    // client's id.
    p.lista.condicoesFixas = QStringLiteral("ID_CLIENTE = :ZK_CLIENTE");
    p.lista.parametros = {{QStringLiteral("ZK_CLIENTE"), idCliente}};
    p.gerador = QStringLiteral("CODIGO_SUB_CONTRATO");
    p.itens = {{QStringLiteral("Número"), QStringLiteral("NR_CONTRATO"), P::Comparacao::MaiusculaColacao}};
    p.colunas = {{QStringLiteral("ID_CONTRATO"), QStringLiteral("Código"), {}, Qt::AlignRight | Qt::AlignVCenter, 60},
                 {QStringLiteral("NR_CONTRATO"), QStringLiteral("Número"), {}, Qt::AlignLeft, 120},
                 {QStringLiteral("VIGENCIA_CONTRATO"), QStringLiteral("Vigencia"), {}, Qt::AlignLeft, 200},
                 {QStringLiteral("PREPOSTO_EMPRESA"), QStringLiteral("Preposto Empresa"), {}, Qt::AlignLeft, 300}};
    p.eliminacao = Eliminacao::Comum;
    p.imprime = false;
    p.duploCliqueAltera = true;
    p.setasMovemLinha = true;
    // Only the contract's id is kept for saida(); the client is already known to the caller.
    p.selecao = [this](const QVariantMap& l) { m_escolhido = l.value(QStringLiteral("ID_CONTRATO")).toInt(); };
    // The rules get the values the record was loaded with besides the edited ones. Both key
    // columns are returned from the edited values, so ID_CONTRATO must already be among them, for
    // a new contract too.
    p.regras.grava = [this](zk::data::Connection& c, const QVariantMap& v, bool novo) {
        ParceirasRegras::salvaContrato(c, v, novo, ParceirasRegras::carregadosDoRegistro(registro()));
        return QVariant(QVariantMap { { QStringLiteral("ID_CONTRATO"), v.value(QStringLiteral("ID_CONTRATO")) },
            { QStringLiteral("ID_CLIENTE"), v.value(QStringLiteral("ID_CLIENTE")) } });
    };
    // The client comes from the screen and not from the row, so the delete stays within the client
    // the list was opened for.
    p.regras.elimina = [this](zk::data::Connection& c, const QVariantMap& v) {
        ParceirasRegras::eliminaContrato(c, m_idCliente, v.value(QStringLiteral("ID_CONTRATO")).toInt());
    };
    p.regras.espera.clear(); // a quick save: no wait window
    // p is moved away here; a setting made further down would have no effect.
    configura(std::move(p));

    using zk::grid::Case;
    Formulario f(binder(), areaManutencao(), conexao(), QStringLiteral("SUBCONTRATADA_CONTRATO"));
    auto* codigo = new QLabel(areaManutencao());
    codigo->setObjectName(QStringLiteral("lCodigo"));
    // A label, since the code comes from the generator and is not typed.
    binder().bind(codigo, QStringLiteral("ID_CONTRATO"));
    f.add(codigo, QStringLiteral("Código"));
    dbeNrContrato = f.text(
        { .name = "dbeNrContrato", .column = "NR_CONTRATO", .label = "Nº:", .length = 50, .letters = Case::Upper });
    f.text({ .name = "dbeVIGENCIA_CONTRATO",
        .column = "VIGENCIA_CONTRATO",
        .label = "Vigência:",
        .length = 40,
        .letters = Case::Upper });
    f.memo({ .name = "dbeOBJETIVO_CONTRATO", .column = "OBJETIVO_CONTRATO", .label = "Objetivo:" }, 3)
        ->setMaximumHeight(60);
    f.text(
        { .name = "dbePREPOSTO_EMPRESA", .column = "PREPOSTO_EMPRESA", .label = "Preposto da Empresa:", .length = 80 });
    f.text({ .name = "dbeEMAIL_PREPOSTO", .column = "EMAIL_PREPOSTO", .label = "Email do Preposto:", .length = 80 });
    f.text(
        { .name = "dbeGERENTE_CONTRATO", .column = "GERENTE_CONTRATO", .label = "Gerente do Contrato:", .length = 80 });
    f.text({ .name = "dbeEMAIL_GERENTE", .column = "EMAIL_GERENTE", .label = "Email do Gerente:", .length = 80 });
    f.text({ .name = "dbeGESTOR_CONTRATO", .column = "GESTOR_CONTRATO", .label = "Gestor do Contrato:", .length = 80 });
    f.text({ .name = "dbeEMAIL_GESTOR", .column = "EMAIL_GESTOR", .label = "Email do Gestor:", .length = 80 });
}

// Runs the screen as a modal picker and reads the choice before the local object is gone. Without
// a choice the current id comes back, a negative one as 0: 7 gives 7, -1 gives 0.
int TfrmSubContratada_Contrato::escolhe(TDMBase& dm, int idCliente, int idAtual, QWidget* parent)
{
    TfrmSubContratada_Contrato t(dm, idCliente, parent);
    t.mostraSelecao(true);
    t.exec();
    return t.saida().value_or(qMax(0, idAtual));
}

// The wait window covers the opening of the list.
void TfrmSubContratada_Contrato::antesDeAbrir()
{
    Geral::Aguarde(QStringLiteral("Processando CONTRATOS..."));
}

// Hides the containers of the search boxes, not just the boxes, so whatever shares a container
// disappears too. A box placed directly on the screen has the screen as its parent; the `g !=
// this` test keeps that from hiding everything.
void TfrmSubContratada_Contrato::aposAbrir()
{
    Geral::Aguarde(QString());
    // No search box on this screen.
    for (QWidget* w : {static_cast<QWidget*>(cbPesquisa()), static_cast<QWidget*>(mePesquisa())})
        if (QWidget* g = w->parentWidget(); g && g != this)
            g->setVisible(false);
}

void TfrmSubContratada_Contrato::aoMudarAba(int aba)
{
    // A new contract appears when the operator is back on the list.
    if (aba == 0)
        recarrega();
}

// The client is half of the key and the condition of the list: a contract saved without it would
// not appear here.
void TfrmSubContratada_Contrato::novoRegistro(zk::data::DataSet& ds)
{
    ds.setValue(QStringLiteral("ID_CLIENTE"), m_idCliente);
}

QWidget* TfrmSubContratada_Contrato::primeiroCampo() const
{
    return dbeNrContrato;
}

// The cast is needed because this override is const and registro() is not; the record is only
// read.
QVariantMap TfrmSubContratada_Contrato::valoresEditados() const
{
    return ParceirasRegras::camposDoRegistro(const_cast<TfrmSubContratada_Contrato*>(this)->registro());
}

QWidget* TfrmSubContratada_Contrato::campoDaColuna(const QString& coluna) const
{
    // A refusal names the number, the one required box.
    Q_UNUSED(coluna);
    return dbeNrContrato;
}

// A new contract is not loaded here; it shows up through the reload in aoMudarAba(). An altered
// one is read again by its two-column key.
void TfrmSubContratada_Contrato::recarregaPelaChave(const QVariant& chave, bool novo)
{
    if (!novo)
        carregaPorChave(chave);
}

// Reading the list here removes the deleted row even if the list tab is already in front and no
// tab change follows.
void TfrmSubContratada_Contrato::aposEliminar()
{
    recarrega();
    pcEmpresa()->setCurrentIndex(0);
}
