/*
 * Turns the registry screen into a picker of complementary exams: maintenance is hidden and a
 * panel below the list asks for the clinical exams and two intervals. The choices stay in the
 * widgets, and callers read them through the accessors after the selection. Intervals travel as
 * item positions, which meses converts through the same table that labelled the buttons.
 */
#include "catalogues/screens/ExamesBusca.h"

#include "catalogues/TiposExames.h"
#include "core/DMBase.h"
#include "core/screens/Abas.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace P = RegistryPesquisa;

namespace {
// Position is the item number: item 3 stands for 12 months. The loop in radios and the bound in
// meses both assume seven entries.
const int kMeses[] = { 0, 3, 6, 12, 24, 36, 60 };

// Returns the group and hands the box back through caixa. The group belongs to dono, while the box
// has no parent until a layout takes it.
QButtonGroup* radios(QWidget* dono, const QString& titulo, const QString& nome, QGroupBox*& caixa)
{
    caixa = new QGroupBox(titulo);
    caixa->setObjectName(nome);
    auto* l = new QHBoxLayout(caixa);
    auto* g = new QButtonGroup(dono);
    for (int i = 0; i < 7; ++i) {
        auto* r = new QRadioButton(QStringLiteral("%1 meses").arg(kMeses[i]));
        // The id equals the position in kMeses, so checkedId() can be passed straight to meses.
        g->addButton(r, i);
        l->addWidget(r);
    }
    // Starts on 12 months, so a choice always exists even if the user touches nothing.
    g->button(3)->setChecked(true);
    return g;
}
} // namespace

TfrmExamesBusca::TfrmExamesBusca(TDMBase& dm, QWidget* parent)
    : RegistryScreen(dm.dbTolvane(), parent)
    , m_dm(dm)
{
    Parametros p;
    p.titulo = QStringLiteral("Busca Exames");
    p.lista.tabela = QStringLiteral("TIPO_EXAME");
    p.lista.chave = { QStringLiteral("ID_EMPRESA"), QStringLiteral("CODIGO_SERVICO"), QStringLiteral("CODIGO") };
    // Keeps the clinical exams out of every listing and search, since this screen picks the
    // complementary exam to attach to them.
    p.lista.condicoesFixas = QStringLiteral("CODIGO_SERVICO <> :ZK_CLINICO");
    p.lista.parametros = { { QStringLiteral("ZK_CLINICO"), TiposExames::kClinico } };
    p.itens = { { QStringLiteral("Código"), QStringLiteral("CODIGO"), P::Comparacao::Maiuscula },
        { QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), P::Comparacao::MaiusculaColacao } };
    p.itemInicial = 1;
    p.escolheItem = [](const QString& t) { return P::itemPorDigitos(t, 0, 1); };
    p.colunas = { { QStringLiteral("CODIGO"), QStringLiteral("Código"), {}, Qt::AlignLeft | Qt::AlignVCenter, 60 },
        { QStringLiteral("DESCRICAO"), QStringLiteral("Descrição") } };
    p.direito = [] { return false; }; // a list and a choice only
    p.imprime = false;
    // The code is text here and is trimmed, so padding from the column does not reach the caller.
    p.selecao = [this](const QVariantMap& l) { m_escolhido = l.value(QStringLiteral("CODIGO")).toString().trimmed(); };
    configura(std::move(p));
    // botao may find no such button, hence the check before hiding it.
    for (const char* b : { "bbInclui", "bbAltera", "bbElimina", "bbGrava", "bbCancela" })
        if (QPushButton* x = botao(QString::fromLatin1(b)))
            x->setVisible(false);
    pcEmpresa()->setTabVisible(1, false);
    Geral::MostraAbas(pcEmpresa());

    auto* painel = new QGroupBox(QStringLiteral("Selecione em qual(is) exame(s) clínico devera(ão) ser efetuado(s) o "
                                                "exame complementar selecionado e também a periodicidade"));
    painel->setObjectName(QStringLiteral("pInferior"));
    auto* v = new QVBoxLayout(painel);
    auto* tipos = new QGroupBox;
    tipos->setObjectName(QStringLiteral("cgTipoExame"));
    tipos->setToolTip(QStringLiteral("Marque  o(s) exame(s) solicitados"));
    auto* lt = new QHBoxLayout(tipos);
    const QStringList nomes = { QStringLiteral("Admissional"), QStringLiteral("Periódico"),
        QStringLiteral("Mudança de Riscos Ocup."), QStringLiteral("Retorno ao Trabalho"), QStringLiteral("Demissão") };
    for (int i = 0; i < nomes.size(); ++i) {
        auto* c = new QCheckBox(nomes[i]);
        // The first three, "Admissional", "Periódico" and "Mudança de Riscos Ocup.", start ticked.
        c->setChecked(i < 3);
        // The order of m_tipos is the order of nomes, and tiposMarcados reports its marks in it;
        // callers depend on those positions.
        m_tipos << c;
        lt->addWidget(c);
    }
    v->addWidget(tipos);
    QGroupBox* apos = nullptr;
    QGroupBox* periodicidade = nullptr;
    m_apos = radios(this, QStringLiteral("Após Admissão"), QStringLiteral("rgAposAdmissao"), apos);
    m_periodicidade = radios(this, QStringLiteral("Periodicidade"), QStringLiteral("rgPeriodicidade"), periodicidade);
    v->addWidget(apos);
    v->addWidget(periodicidade);
    // The panel joins the layout of page 0, under the list, and gets its parent there.
    if (QLayout* l = pcEmpresa()->widget(0)->layout())
        l->addWidget(painel);
}

QList<bool> TfrmExamesBusca::tiposMarcados() const
{
    // Gives one mark per clinical exam, unticked ones included: untouched, the result is true,
    // true, true, false, false.
    QList<bool> l;
    for (const QCheckBox* c : m_tipos)
        l << c->isChecked();
    return l;
}

int TfrmExamesBusca::itemAposAdmissao() const
{
    // This is the item's position, not the months: 4 means 24 months after admission.
    return m_apos->checkedId();
}

int TfrmExamesBusca::itemPeriodicidade() const
{
    return m_periodicidade->checkedId();
}

int TfrmExamesBusca::meses(int item)
{
    // Item 5 gives 36. A position outside the table, such as the -1 of a group with nothing
    // checked, gives 0, the same as item 0.
    return item >= 0 && item < 7 ? kMeses[item] : 0;
}
