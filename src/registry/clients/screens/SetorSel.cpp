#include "registry/clients/screens/SetorSel.h"

#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/Selecao.h"
#include "platform/common/Error.h"
#include "registry/clients/screens/SelecaoLista.h"
#include "registry/clients/screens/SetoresClienteCad.h"
#include "registry/clients/screens/SetoresUi.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace R = SetoresFuncoesRegras;

int TfrmSetoresClienteSel::escolhe(TDMBase& dm, int idCliente, QWidget* parent)
{
    TfrmSetoresClienteCad t(dm, idCliente, parent);
    t.usaComoSeletor();
    t.exec();
    const int codigo = t.incluido() > 0 ? t.incluido() : t.escolhido();
    if (codigo > 0)
        dm.selecao().IdSetorClienteSel = codigo;
    return codigo;
}

int TfrmSetoresClienteSel::consulta(TDMBase& dm, int idCliente, QWidget* parent)
{
    TfrmSetoresClienteCons t(dm, idCliente, parent);
    t.mostraSelecao(true);
    t.exec();
    return t.escolhido();
}

R::Selecao TfrmSetoresClienteSel::selecionaVarios(TDMBase& dm, int idCliente, QWidget* parent)
{
    dm.SelTodosSetores = false;
    TfrmSelSetores t(dm, idCliente, parent);
    t.exec();
    return t.selecao();
}

// Consultation ------------------------------------------------------------

TfrmSetoresClienteCons::TfrmSetoresClienteCons(TDMBase& dm, int idCliente, QWidget* parent)
    : RegistryScreen(dm.dbTolvane(), parent)
    , m_dm(dm)
    , m_idCliente(idCliente)
{
    setObjectName(QStringLiteral("frmSetoresClienteCons"));
    Parametros p;
    p.titulo = QStringLiteral("Consulta de Setores");
    p.lista = listaAtual();
    p.itens = R::itensPesquisa();
    p.itemInicial = 1;
    p.colunas = { { QStringLiteral("CODIGO"), QStringLiteral("Código"), {}, Qt::AlignRight | Qt::AlignVCenter, 70 },
        { QStringLiteral("DESCRICAO"), QStringLiteral("Descrição") } };
    p.imprime = false;
    p.selecao = [this](const QVariantMap& l) {
        m_escolhido = l.value(QStringLiteral("CODIGO")).toInt();
        m_dm.selecao().IdSetorClienteSel = m_escolhido;
    };
    configura(std::move(p));
    SelecaoLista::soListagem(this);
    SetoresUi::rodapeCliente(this, dm, idCliente, QStringLiteral("lCliente"))
        ->setText(QStringLiteral("Cliente: ") + SelecaoLista::nomeCliente(dm, idCliente).toUpper());
}

RegistryPesquisa::Lista TfrmSetoresClienteCons::listaAtual() const
{
    return R::lista(R::Tipo::Setor, m_idCliente,
        R::somenteAtivos(m_dm.Direitos.VerifSetoresTotal, m_dm.Direitos.VerifSetoresParcial));
}

// Multi-select ------------------------------------------------------------

TfrmSelSetores::TfrmSelSetores(TDMBase& dm, int idCliente, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("frmSelSetores"));
    setWindowTitle(QStringLiteral("Seleção de Setores"));
    auto ui = SelecaoLista::monta(this, QStringLiteral("mdSelSetores"), QStringLiteral("&Selecionar Todos"));
    m_grade = ui.grade;
    edtProcura = ui.procura;
    connect(ui.todos, &QPushButton::clicked, this, [this] {
        m_todos = true;
        m_dm.SelTodosSetores = true;
        accept();
    });
    Geral::Aguarde(QStringLiteral("Processando Setores..."));
    try {
        SelecaoLista::preenche(m_grade, R::ativos(dm.dbTolvane(), R::Tipo::Setor, idCliente));
    } catch (const zk::Error& e) {
        Geral::Aguarde(QString());
        Dialogos::erro(e.message());
        return;
    }
    Geral::Aguarde(QString());
}

R::Selecao TfrmSelSetores::selecao() const
{
    R::Selecao s = SelecaoLista::ticados(m_grade);
    s.todos = m_todos;
    return s;
}
