#include "registry/clients/screens/ParceirasContratos.h"

#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/Selecao.h"
#include "platform/data/DataSet.h"
#include "platform/grid/Edits.h"
#include "platform/grid/FieldBinder.h"
#include "registry/clients/ClienteRegras.h"
#include "registry/clients/ParceirasRegras.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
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
    p.selecao = [this](const QVariantMap& l) { m_dm.selecao().IdSubContratoSel = l.value(QStringLiteral("ID_CONTRATO")).toInt(); };
    p.regras.grava = [this](zk::data::Connection& c, const QVariantMap& v, bool novo) {
        ParceirasRegras::salvaContrato(c, v, novo, ParceirasRegras::carregadosDoRegistro(registro()));
        return QVariant(QVariantMap { { QStringLiteral("ID_CONTRATO"), v.value(QStringLiteral("ID_CONTRATO")) },
            { QStringLiteral("ID_CLIENTE"), v.value(QStringLiteral("ID_CLIENTE")) } });
    };
    p.regras.elimina = [this](zk::data::Connection& c, const QVariantMap& v) {
        ParceirasRegras::eliminaContrato(c, m_idCliente, v.value(QStringLiteral("ID_CONTRATO")).toInt());
    };
    p.regras.espera.clear(); // a quick save: no wait window
    configura(std::move(p));

    QWidget* a = areaManutencao();
    auto* f = new QFormLayout;
    // As a child layout: the row labels the form creates need its widget.
    qobject_cast<QBoxLayout*>(a->layout())->addLayout(f);
    auto* codigo = new QLabel(a);
    codigo->setObjectName(QStringLiteral("lCodigo"));
    binder().bind(codigo, QStringLiteral("ID_CONTRATO"));
    f->addRow(QStringLiteral("Código"), codigo);
    const auto texto = [&](const char* coluna, int tamanho, bool maiusculas) {
        auto* e = new QLineEdit(a);
        e->setObjectName(QStringLiteral("dbe") + QString::fromLatin1(coluna));
        e->setMaxLength(tamanho);
        if (maiusculas)
            zk::grid::upperCaseEntry(e);
        binder().bind(e, QString::fromLatin1(coluna));
        return e;
    };
    dbeNrContrato = texto("NR_CONTRATO", 50, true);
    dbeNrContrato->setObjectName(QStringLiteral("dbeNrContrato"));
    f->addRow(QStringLiteral("Nº:"), dbeNrContrato);
    f->addRow(QStringLiteral("Vigência:"), texto("VIGENCIA_CONTRATO", 40, true));
    auto* obj = new QPlainTextEdit(a);
    obj->setObjectName(QStringLiteral("dbeOBJETIVO_CONTRATO"));
    obj->setMaximumHeight(60);
    binder().bind(obj, QStringLiteral("OBJETIVO_CONTRATO"));
    f->addRow(QStringLiteral("Objetivo:"), obj);
    f->addRow(QStringLiteral("Preposto da Empresa:"), texto("PREPOSTO_EMPRESA", 80, false));
    f->addRow(QStringLiteral("Email do Preposto:"), texto("EMAIL_PREPOSTO", 80, false));
    f->addRow(QStringLiteral("Gerente do Contrato:"), texto("GERENTE_CONTRATO", 80, false));
    f->addRow(QStringLiteral("Email do Gerente:"), texto("EMAIL_GERENTE", 80, false));
    f->addRow(QStringLiteral("Gestor do Contrato:"), texto("GESTOR_CONTRATO", 80, false));
    f->addRow(QStringLiteral("Email do Gestor:"), texto("EMAIL_GESTOR", 80, false));
}

int TfrmSubContratada_Contrato::escolhe(TDMBase& dm, int idCliente, int idAtual, QWidget* parent)
{
    dm.selecao().IdSubContratoSel = qMax(0, idAtual);
    TfrmSubContratada_Contrato t(dm, idCliente, parent);
    t.mostraSelecao(true);
    t.exec();
    return dm.selecao().IdSubContratoSel;
}

// The wait window covers the opening of the list.
void TfrmSubContratada_Contrato::antesDeAbrir()
{
    Geral::Aguarde(QStringLiteral("Processando CONTRATOS..."));
}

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

void TfrmSubContratada_Contrato::novoRegistro(zk::data::DataSet& ds)
{
    ds.setValue(QStringLiteral("ID_CLIENTE"), m_idCliente);
}

QWidget* TfrmSubContratada_Contrato::primeiroCampo() const
{
    return dbeNrContrato;
}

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

void TfrmSubContratada_Contrato::recarregaPelaChave(const QVariant& chave, bool novo)
{
    if (!novo)
        carregaPorChave(chave);
}

void TfrmSubContratada_Contrato::aposEliminar()
{
    recarrega();
    pcEmpresa()->setCurrentIndex(0);
}
