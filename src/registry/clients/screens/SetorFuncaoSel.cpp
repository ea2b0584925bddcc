/*
 * Provides the two lookups that sectors and functions share, both steered by `tipo`. The
 * consultation screen sets up its list pattern once in the constructor and then hands over its
 * query through listaAtual(). The check list is filled once, on construction, and answers through
 * selecao() after it closes. They treat the operator's right differently: the consultation follows
 * it, the check list shows active rows regardless.
 */
#include "registry/clients/screens/SetorFuncaoSel.h"

#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/SelecaoLista.h"
#include "platform/common/Error.h"

#include <QLabel>
#include <QPushButton>

namespace R = SetoresFuncoesRegras;
using R::Tipo;

// Consultation ------------------------------------------------------------

ConsultaSetoresFuncoes::ConsultaSetoresFuncoes(TDMBase& dm, Tipo tipo, int idCliente, QWidget* parent)
    : TelaSetoresFuncoes(dm, tipo, idCliente, parent)
{
    Parametros p = perfil(SetoresUi::somenteAtivos(dm, tipo), QStringLiteral("Descrição"),
        { QStringLiteral("frmSetoresClienteCons"), QStringLiteral("frmFuncoesClienteCons"),
            QStringLiteral("Consulta de Setores"), QStringLiteral("Consulta de Funções") });
    p.imprime = false;
    // The parameters are moved away here, so a change to `p` has to come before this call.
    configura(std::move(p));
    SelecaoLista::soListagem(this);
    SetoresUi::rodapeCliente(this, dm, idCliente, QStringLiteral("lCliente"))
        ->setText(QStringLiteral("Cliente: ") + SetoresUi::nomeCliente(dm, idCliente).toUpper());
}

RegistryPesquisa::Lista ConsultaSetoresFuncoes::listaAtual() const
{
    // The right is asked again at each call, not remembered from the constructor.
    return R::lista(m_tipo, m_idCliente, SetoresUi::somenteAtivos(m_dm, m_tipo));
}

// Multi-select ------------------------------------------------------------

SelecaoSetoresFuncoes::SelecaoSetoresFuncoes(TDMBase& dm, Tipo tipo, int idCliente, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    const bool setor = tipo == Tipo::Setor;
    setObjectName(setor ? QStringLiteral("frmSelSetores") : QStringLiteral("frmSelFuncoes"));
    setWindowTitle(setor ? QStringLiteral("Seleção de Setores") : QStringLiteral("Seleção de Funções"));
    auto ui = SelecaoLista::monta(this, setor ? QStringLiteral("mdSelSetores") : QStringLiteral("mdSelFuncoes"),
        setor ? QStringLiteral("&Selecionar Todos") : QStringLiteral("&Selecionar Todas"));
    m_grade = ui.grade;
    edtProcura = ui.procura;
    connect(ui.todos, &QPushButton::clicked, this, [this, tipo] {
        m_todos = true;
        SetoresUi::todos(m_dm, tipo) = true;
        accept();
    });
    Geral::Aguarde(setor ? QStringLiteral("Processando Setores...") : QStringLiteral("Processando funções..."));
    try {
        // Active rows only, whatever the operator's right.
        QList<SelecaoLista::Item> itens;
        for (const R::ItemSelecionado& i : R::ativos(dm.dbTolvane(), tipo, idCliente))
            itens.append({ i.codigo, i.descricao, false });
        SelecaoLista::preenche(m_grade, itens);
    } catch (const zk::Error& e) {
        // The wait message is cleared before the error box opens. The constructor still completes,
        // so the dialog can be shown after a failed load.
        Geral::Aguarde(QString());
        Dialogos::erro(e.message());
        return;
    }
    Geral::Aguarde(QString());
}

R::Selecao SelecaoSetoresFuncoes::selecao() const
{
    R::Selecao s;
    for (const SelecaoLista::Item& i : SelecaoLista::ticados(m_grade))
        s.itens.append({ i.codigo, i.descricao });
    s.todos = m_todos;
    return s;
}
