#include "registry/clients/screens/FuncoesClienteCad.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/GeralDominio.h"
#include "core/GeralLookups.h"
#include "core/Selecao.h"
#include "core/screens/Dicas.h"
#include "core/screens/Telas.h"
#include "platform/common/Error.h"
#include "platform/data/DataSet.h"
#include "platform/grid/DataGrid.h"
#include "platform/grid/Edits.h"
#include "platform/grid/FieldBinder.h"
#include "registry/clients/SetoresFuncoesRegras.h"
#include "registry/clients/screens/MoverEmpregados.h"
#include "registry/clients/screens/SetoresUi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace R = SetoresFuncoesRegras;
using R::Tipo;

TfrmFuncoesClienteCad::TfrmFuncoesClienteCad(TDMBase& dm, QWidget* parent)
    : TfrmFuncoesClienteCad(dm, dm.IdClienteSel, parent)
{
}

TfrmFuncoesClienteCad::TfrmFuncoesClienteCad(TDMBase& dm, int idCliente, QWidget* parent)
    : CadastroSetoresFuncoes(dm, kTipo, idCliente, parent)
{
    auto* f = new QFormLayout;
    qobject_cast<QVBoxLayout*>(areaManutencao()->layout())->addLayout(f);
    dbeDescricao = new QLineEdit;
    dbeDescricao->setObjectName(QStringLiteral("dbeDescricao"));
    dbeDescricao->setMaxLength(150);
    zk::grid::upperCaseEntry(dbeDescricao);
    f->addRow(QStringLiteral("Nome"), dbeDescricao);
    binder().bind(dbeDescricao, QStringLiteral("DESCRICAO"));
    dbeCBO = new QLineEdit;
    dbeCBO->setObjectName(QStringLiteral("dbeCBO"));
    dbeCBO->setMaxLength(15);
    zk::grid::upperCaseEntry(dbeCBO);
    f->addRow(QStringLiteral("CBO"), dbeCBO);
    binder().bind(dbeCBO, QStringLiteral("CBO"));
    dbmDescricaoDetalhada = new QPlainTextEdit;
    dbmDescricaoDetalhada->setObjectName(QStringLiteral("dbmDescricaoDetalhada"));
    f->addRow(QStringLiteral("Descrição das Atividades Desempenhadas (dscAtivDes)"), dbmDescricaoDetalhada);
    binder().bind(dbmDescricaoDetalhada, QStringLiteral("ATIVIDADES_DESENVOLVIDAS"));
    auto* dica = new QLabel(QStringLiteral("Ctrl+Enter (insere linha)"));
    leSocialInf = new QLabel;
    leSocialInf->setObjectName(QStringLiteral("leSocialInf"));
    f->addRow(dica, leSocialInf);
    connect(dbmDescricaoDetalhada, &QPlainTextEdit::textChanged, this, [this] {
        SetoresUi::limita(dbmDescricaoDetalhada, R::kLimiteAtividadesFuncao);
        calcCaracteres();
    });
    dbcbDesativado = new QCheckBox(QStringLiteral("Desativada"));
    dbcbDesativado->setObjectName(QStringLiteral("dbcbDesativado"));
    f->addRow(dbcbDesativado);
    binder().bind(dbcbDesativado, QStringLiteral("DESATIVADA"));

    auto* botoes = new QHBoxLayout;
    bbConsultaCBO = new QPushButton(QStringLiteral("Consulta CBO"));
    bbConsultaCBO->setObjectName(QStringLiteral("bbConsultaCBO"));
    bbFuncoesPadrao = new QPushButton(QStringLiteral("Funções - PADRÃO"));
    bbFuncoesPadrao->setObjectName(QStringLiteral("bbFuncoesPadrao"));
    auto* bbeSocial = new QPushButton(QStringLiteral("eSocial"));
    bbeSocial->setObjectName(QStringLiteral("bbeSocial"));
    for (QPushButton* b : { bbConsultaCBO, bbFuncoesPadrao, bbeSocial })
        botoes->addWidget(b);
    f->addRow(botoes);
    connect(bbFuncoesPadrao, &QPushButton::clicked, this, &TfrmFuncoesClienteCad::funcoesPadrao);
    connect(bbeSocial, &QPushButton::clicked, this, [] { Geral2::DicasSistema(QStringLiteral("FUNCOES")); });
    connect(bbConsultaCBO, &QPushButton::clicked, this, [this] {
        if (!editando())
            return;
        m_dm.IdCodCBO.clear();
        Telas::abre(QStringLiteral("TfrmCBOCad"), this);
        // The occupation search leaves the family's summary in DescFuncaoACadastrar.
        if (!m_dm.IdCodCBO.trimmed().isEmpty() && !m_dm.DescFuncaoACadastrar.trimmed().isEmpty()) {
            registro().setValue(
                QStringLiteral("ATIVIDADES_DESENVOLVIDAS"), m_dm.DescFuncaoACadastrar.left(R::kLimiteAtividadesFuncao));
            binder().refresh();
        }
    });
    for (QLineEdit* e : { dbeDescricao, dbeCBO })
        connect(e, &QLineEdit::editingFinished, this, &TfrmFuncoesClienteCad::preencheAtividadesPadrao);

    calcCaracteres();
}

TfrmFuncoesClienteCad::~TfrmFuncoesClienteCad() = default;

void TfrmFuncoesClienteCad::aoMudarEstado(bool ed)
{
    for (QWidget* w : { static_cast<QWidget*>(bbConsultaCBO), static_cast<QWidget*>(bbFuncoesPadrao),
             static_cast<QWidget*>(dbcbDesativado) })
        w->setEnabled(ed);
    calcCaracteres();
}

void TfrmFuncoesClienteCad::aoCarregarRegistro()
{
    calcCaracteres();
}

void TfrmFuncoesClienteCad::aoIncluir()
{
    CadastroSetoresFuncoes::aoIncluir();
    registro().setValue(QStringLiteral("ID_CLIENTE"), idCliente());
}

void TfrmFuncoesClienteCad::calcCaracteres()
{
    leSocialInf->setText(R::caracteresFuncao(int(dbmDescricaoDetalhada->toPlainText().size())));
}

void TfrmFuncoesClienteCad::preencheAtividadesPadrao()
{
    if (!editando() || !registro().value(QStringLiteral("ATIVIDADES_DESENVOLVIDAS")).toString().isEmpty())
        return;
    QString a;
    if (!protege([&] { a = R::atividadesPadrao(conexao(), dbeDescricao->text()); }) || a.isEmpty())
        return;
    registro().setValue(QStringLiteral("ATIVIDADES_DESENVOLVIDAS"), a.left(R::kLimiteAtividadesFuncao));
    binder().refresh();
}

void TfrmFuncoesClienteCad::funcoesPadrao()
{
    if (!editando())
        return;
    m_dm.DescFuncao_Padrao.clear();
    m_dm.NomeFuncao_Padrao.clear();
    Telas::abre(QStringLiteral("TfrmFuncoesPadraoCad"), this);
    if (!m_dm.DescFuncao_Padrao.trimmed().isEmpty())
        registro().setValue(
            QStringLiteral("ATIVIDADES_DESENVOLVIDAS"), m_dm.DescFuncao_Padrao.left(R::kLimiteAtividadesFuncao));
    if (!m_dm.NomeFuncao_Padrao.isEmpty())
        registro().setValue(QStringLiteral("DESCRICAO"), m_dm.NomeFuncao_Padrao.left(150));
    binder().refresh();
}

void TfrmFuncoesClienteCad::valida()
{
    R::validaFuncao(conexao(), idCliente(), dbeDescricao->text(), incluindo(), Descricao, somenteAtivos());
}

QStringList TfrmFuncoesClienteCad::colunasImpressao() const
{
    return { QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Qtd. Empregados") };
}

QStringList TfrmFuncoesClienteCad::linhaImpressao(int r, int cod)
{
    return { QString::number(cod), lista().value(r, QStringLiteral("DESCRICAO")).toString(),
        QString::number(Geral::QtdEmpregadoFuncao(conexao(), idCliente(), cod)) };
}
