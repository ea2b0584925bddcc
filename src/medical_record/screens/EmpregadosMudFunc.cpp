/*
 * Asks for an employee's new sector and function and hands them back as a change request; it
 * writes nothing itself. The constructor finds the employee's client and current codes, and
 * carrega() fills both lists from them. A caller coming from the record header then calls
 * iniciaDoCabecalho(), before exec(), to start from other codes and turn the checks off.
 * confirma() applies the checks, stores the request in m_escolha and accepts, so escolha() has a
 * meaning only after an accepted dialog.
 */
#include "medical_record/screens/EmpregadosMudFunc.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/GeralPCMSO.h"
#include "core/screens/Estilo.h"
#include "core/screens/Telas.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/grid/FormBuilder.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSqlRecord>
#include <QVBoxLayout>

namespace Sql = zk::data::Sql;

namespace {

// The client's active sectors or functions in description order.
void enche(
    zk::data::Connection& c, QComboBox* cb, const QString& tabela, const QString& desativado, int cliente, int inicial)
{
    cb->clear();
    // Table and column come from the fixed pairs below.
    for (const QSqlRecord& r : Sql::rows(c,
             QStringLiteral("SELECT CODIGO, DESCRICAO FROM %1 WHERE ID_CLIENTE = :C AND (%2 IS NULL OR %2 <= 0) "
                            "ORDER BY DESCRICAO")
                 .arg(tabela, desativado),
             { { QStringLiteral("C"), cliente } }))
        cb->addItem(r.value(1).toString().trimmed(), r.value(0).toInt());
    // Selects the item with the wanted code, else the first one, else none. With codes 4 and 9
    // listed, 9 selects index 1, a deactivated 7 falls back to index 0, and an empty list gives
    // -1, which confirma() later reads as code 0.
    const int i = cb->findData(inicial);
    cb->setCurrentIndex(i >= 0 ? i : (cb->count() ? 0 : -1));
}

} // namespace

TfrmEmpregadosMudFunc::TfrmEmpregadosMudFunc(TDMBase& dm, int empregado, QWidget* parent)
    : DialogoFicha(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("TfrmEmpregadosMudFunc"));
    setWindowTitle(QStringLiteral("Mudança de Riscos Ocupacionais"));
    // Stays in force when the employee is not found or the query fails. The old codes then stay 0,
    // which no confirmed choice can equal.
    m_cliente = dm.cliente().id();
    try {
        const auto e = Sql::rows(dm.dbTolvane(),
            QStringLiteral("SELECT ID_CLIENTE, CODIGO_SETOR, CODIGO_FUNCAO FROM EMPREGADO WHERE CODIGO = :E"),
            { { QStringLiteral("E"), empregado } });
        if (!e.empty()) {
            m_cliente = e.front().value(0).toInt();
            m_setorAntigo = e.front().value(1).toInt();
            m_funcaoAntiga = e.front().value(2).toInt();
        }
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
    }
    auto* v = new QVBoxLayout(this);
    auto* area = new QWidget(this);
    v->addWidget(area);
    {
        zk::grid::FormBuilder f(area, 1, [](const QString& m) { Dialogos::erro(m); });
        cbSetor = f.options({ .name = "cbSetor", .label = "Novo Setor" }, {});
        cbFuncao = f.options({ .name = "cbFuncao", .label = "Nova Função" }, {});
    }
    auto* h = new QHBoxLayout;
    v->addLayout(h);
    const auto botao = [this, h](const char* nome, const QString& texto) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(QString::fromLatin1(nome));
        h->addWidget(b);
        return b;
    };
    bbCadSetor = botao("bbCadSetor", QStringLiteral("Cadastro de &Setor"));
    bbCadFuncao = botao("bbCadFuncao", QStringLiteral("Cadastro de &Função"));
    h->addStretch();
    bbConfirma = botao("bbConfirma", QStringLiteral("&Confirma"));
    bbFecha = botao("bbFecha", QStringLiteral("Fecha"));
    connect(bbConfirma, &QPushButton::clicked, this, [this] { confirma(); });
    connect(bbFecha, &QPushButton::clicked, this, &QDialog::reject);
    // Opens a registration screen if the user holds the full or the partial right, then reloads
    // the lists so that new entries can be chosen. The click handlers capture this lambda by
    // value, because it is a local of the constructor and would be gone by the time of a click.
    const auto cadastro = [this](bool direito, const char* tela) {
        if (!direito) {
            Dialogos::erro(QStringLiteral("Acesso Negado..."));
            return;
        }
        Telas::abre(QString::fromLatin1(tela), this);
        carrega();
    };
    connect(bbCadSetor, &QPushButton::clicked, this, [this, cadastro] {
        cadastro(m_dm.sessao().Direitos.VerifSetoresTotal || m_dm.sessao().Direitos.VerifSetoresParcial,
            "TfrmSetoresClienteCad");
    });
    connect(bbCadFuncao, &QPushButton::clicked, this, [this, cadastro] {
        cadastro(m_dm.sessao().Direitos.VerifFuncoesTotal || m_dm.sessao().Direitos.VerifFuncoesParcial,
            "TfrmFuncoesClienteCad");
    });
    carrega();
    Geral::CriaFundo(this);
}

// The client stays the one found by the constructor; the preselected codes change, hence the
// reload.
void TfrmEmpregadosMudFunc::iniciaDoCabecalho(int setor, int funcao)
{
    m_doCabecalho = true;
    m_setorAntigo = setor;
    m_funcaoAntiga = funcao;
    carrega();
}

void TfrmEmpregadosMudFunc::carrega()
{
    try {
        auto& c = m_dm.dbTolvane();
        enche(c, cbSetor, QStringLiteral("CLIENTE_SETOR"), QStringLiteral("DESATIVADO"), m_cliente, m_setorAntigo);
        enche(c, cbFuncao, QStringLiteral("CLIENTE_FUNCAO"), QStringLiteral("DESATIVADA"), m_cliente, m_funcaoAntiga);
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
    }
}

void TfrmEmpregadosMudFunc::confirma()
{
    // An empty list has no current data, which toInt() turns into 0, so the test also catches a
    // list with nothing to choose.
    const int setor = cbSetor->currentData().toInt();
    const int funcao = cbFuncao->currentData().toInt();
    if (setor <= 0 || funcao <= 0) {
        Dialogos::erro(QStringLiteral("Informe o novo setor e a nova função do empregado."));
        return;
    }
    if (!m_doCabecalho) {
        // Changing one of the two is enough: from sector 3 and function 8, the pair 3 and 9 passes
        // while 3 and 8 is refused.
        if (setor == m_setorAntigo && funcao == m_funcaoAntiga) {
            Dialogos::erro(QStringLiteral("Você não selecionou um Setor/Função diferente \ndo Setor/Função atuais."));
            cbFuncao->setFocus();
            return;
        }
        try {
            if (!Geral2::GrupoPCMSOEmpregado(m_dm.dbTolvane(), m_cliente, setor, funcao)) {
                const QString texto = QStringLiteral(
                    "Não foi realizada a FORMATAÇÃO DO PCMSO para este \nSETOR/FUNÇÃO ou não existe nenhum "
                    "empregado cadastrado neste SETOR/FUNÇÃO.\nFavor configurar a formatação ou cadastrar um "
                    "empregado neste SETOR/FUNÇÃO.");
                // No PCMSO group was found for the pair. With IGNORAR_PCMSO above 0 the user may
                // go on after a question; otherwise the choice is refused and the dialog stays
                // open. An exception returns as well, so a check that could not run does not count
                // as passed.
                if (ParametrosGerais::le(m_dm.dbTolvane()).IGNORAR_PCMSO() > 0) {
                    if (Dialogos::pergunta(QStringLiteral("Atenção"), texto + QStringLiteral("\nContinua assim mesmo?"),
                            Dialogos::Icone::Pergunta, { Dialogos::Botao::Sim, Dialogos::Botao::Nao },
                            Dialogos::Botao::Sim)
                        != Dialogos::Botao::Sim)
                        return;
                } else {
                    Dialogos::erro(texto);
                    return;
                }
            }
        } catch (const zk::Error& e) {
            Dialogos::erro(e.message());
            return;
        }
    }
    m_escolha = Geral::MudancaFuncao::inclusao(setor, funcao);
    accept();
}
