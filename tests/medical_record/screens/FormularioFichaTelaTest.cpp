// The forms of the record dialogs (new record, header change, change of
// function) as the operator meets them: every box with its label, its place
// in the grid, its tab order, what it offers and whether it shows, for the
// installation and client set-ups that change the form. Compared with a
// checked-in reference, so that a change of name, label, order or opening
// state shows up; ZK_REGENERATE_GOLDEN=1 rewrites the references on purpose.
#include "medical_record/screens/EmpregadosMudFunc.h"
#include "medical_record/screens/FichaMedicaAltera.h"
#include "medical_record/screens/FichaMedicaInclui.h"

#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesContratos.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/InstalacaoGuard.h"
#include "support/Referencia.h"
#include "support/SessaoTeste.h"
#include "support/screens/TelaTest.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>

#include <memory>

namespace Sql = zk::data::Sql;

namespace {

QString nomeDe(const QWidget* w)
{
    if (!w)
        return QStringLiteral("-");
    QString n = w->objectName();
    if (n.isEmpty() && w->parentWidget())
        n = w->parentWidget()->objectName() + QStringLiteral("/*");
    return QString::fromLatin1(w->metaObject()->className()) + u' ' + n;
}

// Puts into one line what the operator would notice about a widget. Only what departs from the
// usual is added for the enabled state, the hint and read-only, so an ordinary box keeps a short
// line.
QString estado(const QWidget* w, const QWidget* janela)
{
    QStringList s;
    // The dialog is never shown, so visibility is asked relative to it: would this widget appear
    // if the window did? A widget inside a hidden container counts as hidden too.
    s << (w->isVisibleTo(janela) ? QStringLiteral("visível") : QStringLiteral("oculto"));
    if (!w->isEnabled())
        s << QStringLiteral("inativo");
    if (!w->toolTip().isEmpty())
        s << QStringLiteral("dica=") + w->toolTip();
    if (auto* l = qobject_cast<const QLabel*>(w)) {
        s << QStringLiteral("texto=") + l->text();
        // The buddy ties a label to its box, so a label attached to the wrong box changes the
        // reference even when its text is right.
        if (l->buddy())
            s << QStringLiteral("rótulo de ") + l->buddy()->objectName();
    } else if (auto* b = qobject_cast<const QAbstractButton*>(w)) {
        s << QStringLiteral("texto=") + b->text();
        if (b->isCheckable())
            s << (b->isChecked() ? QStringLiteral("marcado") : QStringLiteral("desmarcado"));
    } else if (auto* e = qobject_cast<const QLineEdit*>(w)) {
        s << QStringLiteral("máx=%1").arg(e->maxLength()) << QStringLiteral("texto=") + e->text();
        if (e->isReadOnly())
            s << QStringLiteral("só leitura");
    } else if (auto* c = qobject_cast<const QComboBox*>(w)) {
        // Each entry is written as text=data, so a change in the stored code shows even if the
        // visible text stays the same. The current index is -1 when nothing is chosen.
        QStringList itens;
        for (int i = 0; i < c->count(); ++i)
            itens << c->itemText(i) + u'=' + c->itemData(i).toString();
        s << QStringLiteral("itens=[") + itens.join(u'|') + u']' << QStringLiteral("atual=%1").arg(c->currentIndex());
    }
    return s.join(QStringLiteral("; "));
}

// Writes the class of a layout and then its items, two spaces further in for each level, and calls
// itself for a layout placed inside another. Items come in the order they were added, so changing
// that order alters the reference even where the grid cells stay the same.
void despejaLayout(const QLayout* l, int nivel, QStringList& out)
{
    const QString recuo(nivel * 2, u' ');
    out << recuo + QString::fromLatin1(l->metaObject()->className());
    auto* grade = qobject_cast<const QGridLayout*>(l);
    for (int i = 0; i < l->count(); ++i) {
        QLayoutItem* it = l->itemAt(i);
        QString onde;
        // Only a grid has cells to report. An item at row 2, column 1 that takes one row and three
        // columns is written as "[2,1 1x3]".
        if (grade) {
            int r = 0, c = 0, rs = 0, cs = 0;
            grade->getItemPosition(i, &r, &c, &rs, &cs);
            onde = QStringLiteral("[%1,%2 %3x%4] ").arg(r).arg(c).arg(rs).arg(cs);
        }
        if (it->widget())
            out << recuo + QStringLiteral("  ") + onde + nomeDe(it->widget());
        else if (it->layout())
            despejaLayout(it->layout(), nivel + 1, out);
        else if (it->spacerItem())
            out << recuo + QStringLiteral("  ") + onde + QStringLiteral("espaço");
    }
}

// The parts Qt builds inside a combo box or a date box.
bool interno(const QWidget* w)
{
    // The search starts at the parent, so a combo box or line edit itself is kept and only what
    // lies inside it is left out.
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QLineEdit*>(p))
            return true;
    // Catches Qt's own parts with other parents, such as the line edit inside a spin or date box,
    // which Qt names "qt_spinbox_lineedit".
    return w->objectName().startsWith(QLatin1String("qt_"));
}

// The whole form: the layouts, the tab order, every widget's state.
QString despeja(QWidget& janela)
{
    QStringList out;
    out << QStringLiteral("título: ") + janela.windowTitle();
    out << QStringLiteral("== layout");
    despejaLayout(janela.layout(), 0, out);
    // The first pass names a container widget but does not enter it, so the grids set on inner
    // widgets are written here. findChildren() does not return the window itself, so its own
    // layout is not repeated.
    for (const QWidget* w : janela.findChildren<QWidget*>())
        if (qobject_cast<const QGridLayout*>(w->layout()))
            despejaLayout(w->layout(), 0, out);
    out << QStringLiteral("== ordem de tabulação");
    // The focus chain is a ring, so the walk ends on coming back to the window. Only the focus
    // policy is tested, which means that hidden and disabled boxes keep their place in the list.
    for (QWidget* w = janela.nextInFocusChain(); w && w != &janela; w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus)
            out << nomeDe(w);
    out << QStringLiteral("== widgets");
    for (const QWidget* w : janela.findChildren<QWidget*>())
        if (!interno(w))
            out << nomeDe(w) + QStringLiteral(": ") + estado(w, &janela);
    return out.join(u'\n') + u'\n';
}

// Everything that ends up in a reference is given a fixed value here: names, dates, guide number,
// current date. A value that changed between runs would make the comparison fail with no change in
// the form.
class FormularioFichaTela : public zktest::TelaTest {
protected:
    void SetUp() override
    {
        zktest::TelaTest::SetUp();
        auto& c = dm->dbTolvane();
        Sql::exec(c, QStringLiteral("INSERT INTO MEDICO (ID_MEDICO, NOME, TIPO) VALUES (941, 'DR FORMULARIO', 'M')"));
        Sql::exec(c, QStringLiteral("INSERT INTO MEDICO (ID_MEDICO, NOME, TIPO) VALUES (942, 'DR ALTERNATIVO', 'M')"));
        cliente = zktest::makeClient(c, { { "COORDENACAO_TIPO", 1 } });
        setor = zktest::makeSector(c, cliente, { { "DESCRICAO", "PRODUCAO" } });
        // A second sector, which the employee does not have, so that a sector box has a choice to
        // offer.
        zktest::makeSector(c, cliente, { { "DESCRICAO", "EXPEDICAO" } });
        funcao = zktest::makeFunction(c, cliente, { { "DESCRICAO", "OPERADOR" } });
        empregado = zktest::makeEmployee(c, cliente,
            { { "NOME", "RITA" }, { "CODIGO_SETOR", setor }, { "CODIGO_FUNCAO", funcao },
                { "DATA_NASCIMENTO", QDate(1990, 6, 1) } });
        dm->cliente().seleciona(cliente);
        dm->Data_Atual = QDateTime(QDate(2024, 6, 3), QTime(8, 0));
        // The default coordinator is set directly in dm and matches the second doctor inserted
        // above, so he can be told apart from the first.
        dm->MCPadrao_MedicoCoordenador_ID = 942;
        dm->MCPadrao_MedicoCoordenador_Nome = QStringLiteral("DR ALTERNATIVO");
        // The record has its sector, function and guide number filled in, so the header-change
        // dialog opens on real values.
        ficha = zktest::makeRecord(c, empregado,
            { { "TIPO_EXAME", "1" }, { "DATA_EXAME", QDate(2024, 2, 1) }, { "ID_SETOR", setor },
                { "ID_FUNCAO", funcao }, { "NUMERO_GUIA", 123 } });
        // The agreement is there in every case; whether billing uses agreements is switched by
        // semContrato().
        Sql::exec(c,
            QStringLiteral("INSERT INTO CONVENIOS (ID_CONVENIO, ID_EMPRESA, RAZAO_SOCIAL) VALUES (951, :E, 'UNIMED')"),
            { { QStringLiteral("E"), dm->sessao().IdEmpresaSel } });
    }
    // The one-off client set-ups: 0 a client with a contract; 1 the selected
    // client is the one without a contract, billing goes by agreements and the
    // operator may ignore the periodicity; 2 the same with the walk-in clients
    // registered.
    void semContrato(int modo)
    {
        // Modes 1 and 2 share every setting except AVULSO_CADASTRADO, which is 1 for mode 2 alone.
        const bool sim = modo > 0;
        Sql::exec(dm->dbTolvane(),
            QStringLiteral("UPDATE PARAMETROS_GERAIS SET NOME_CLIENTE_SEM_CONTRATO = :N, AVULSO_CADASTRADO = :A, "
                           "FATURAMENTO_POR_CONVENIOS = :S"),
            { { QStringLiteral("N"), QStringLiteral("PARTICULAR") }, { QStringLiteral("A"), modo == 2 ? 1 : 0 },
                { QStringLiteral("S"), sim ? 1 : 0 } });
        // The client counts as the one without a contract because its name equals
        // NOME_CLIENTE_SEM_CONTRATO. Mode 0 writes a different name back, so a case can follow any
        // other within the same test.
        Sql::exec(dm->dbTolvane(), QStringLiteral("UPDATE CLIENTE SET RAZAO_SOCIAL = :R WHERE ID_CLIENTE = :C"),
            { { QStringLiteral("R"), sim ? QStringLiteral("PARTICULAR") : QStringLiteral("CLIENTE DE TESTE") },
                { QStringLiteral("C"), cliente } });
        // The name was changed directly in the table, so the selected client is read again before
        // a dialog is built from it.
        dm->cliente().recarrega();
        dm->Cliente_Avulso_Particular = sim ? QStringLiteral("PARTICULAR") : QString();
        zktest::ajustaSessao(*dm, [&](Sessao& s) { s.Direitos.Verif_PermiteIgnorarPeriodicidade = sim; });
    }
    zktest::InstalacaoGuard instalacao;
    int cliente = 0, setor = 0, funcao = 0, empregado = 0, ficha = 0;
};

} // namespace

TEST_F(FormularioFichaTela, CamposDosDialogosDaFicha)
{
    // The first field names the reference. Rows that share a name differ only in how the variant
    // is typed, as with "Variante_L" and "VARIANTE_L", and must produce exactly the same form.
    const struct {
        const char* nome;
        const char* variante;
        int semContrato; // see semContrato()
        const char* tela; // "inclui", "altera", "mudfunc"
    } casos[] = {
        { "inclui_padrao", "", 0, "inclui" },
        { "inclui_sem_contrato_L", "VARIANTE_L", 2, "inclui" },
        { "inclui_sem_contrato_G", "VARIANTE_G", 2, "inclui" },
        // The letter as typed by hand reads as everywhere else.
        { "inclui_sem_contrato_L", " variante_l ", 2, "inclui" },
        { "altera_sem_contrato_L", "Variante_L", 2, "altera" },
        { "inclui_sem_avulso_D", "VARIANTE_D", 1, "inclui" },
        { "altera_padrao", "", 0, "altera" },
        { "altera_sem_contrato_L", "VARIANTE_L", 2, "altera" },
        { "altera_sem_contrato_D", "VARIANTE_D", 2, "altera" },
        { "altera_sem_avulso_H", "VARIANTE_H", 1, "altera" },
        { "mudfunc_padrao", "", 0, "mudfunc" },
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nome);
        // All cases run on one database and one dm, so each pass sets both the client mode and the
        // variant, and does so before the dialog is built.
        semContrato(k.semContrato);
        instalacao.define(QStringLiteral("VarianteInstalacao"), QString::fromLatin1(k.variante));
        std::unique_ptr<QDialog> d;
        // Held as a QByteArray so that == compares the text; between two plain char pointers it
        // would compare addresses.
        const QByteArray tela(k.tela);
        if (tela == "inclui")
            d = std::make_unique<TfrmFichaMedicaInclui>(*dm, empregado);
        else if (tela == "altera")
            d = std::make_unique<TfrmFichaMedicaAltera>(*dm, ficha);
        else
            d = std::make_unique<TfrmEmpregadosMudFunc>(*dm, empregado);
        // Merely building a dialog must not raise a message. If one appears, its text is printed
        // with the failure.
        EXPECT_TRUE(dialogos->mostrados.isEmpty()) << dialogos->textos().join(u'|').toStdString();
        zktest::confereReferencia(QStringLiteral("tests/medical_record/screens/golden/formularios"),
            QString::fromLatin1(k.nome), despeja(*d));
    }
}

// The one-off client's button opens the register as a picker and takes its
// choice into the box.
TEST_F(FormularioFichaTela, ClienteAvulsoEscolhidoNoCadastro)
{
    semContrato(2);
    instalacao.define(QStringLiteral("VarianteInstalacao"), QStringLiteral("VARIANTE_L"));
    Sql::exec(dm->dbTolvane(),
        QStringLiteral("INSERT INTO CLIENTE_AVULSO (ID_CLIENTE, RAZAO_SOCIAL, CNPJ_CPF) VALUES (7, 'ANA', '52998224725')"));
    // Registers a small substitute for the client register. The first function builds the picker
    // and the second reports the client chosen in it, here always 7.
    Telas::registra(
        Chaves::ClienteAvulsoCad,
        [](QWidget* pai, const Telas::Nada&) -> QWidget* {
            auto* w = new QDialog(pai);
            // The timer fires once the event loop is running, so the picker accepts itself after
            // it has opened. Passing w as the context cancels the call if the dialog is destroyed
            // first.
            QTimer::singleShot(0, w, [w] { w->accept(); });
            return w;
        },
        [](QWidget*) -> std::optional<int> { return 7; });
    TfrmFichaMedicaAltera d(*dm, ficha);
    auto* botao = d.findChild<QToolButton*>(QStringLiteral("bbClienteAvulso"));
    ASSERT_NE(botao, nullptr);
    // click() does nothing on a disabled button, so the button is enabled here whatever state the
    // form gave it.
    botao->setEnabled(true);
    botao->click();
    EXPECT_EQ(d.findChild<QLineEdit*>(QStringLiteral("edClienteAvulso"))->text(), QStringLiteral("7"));
    // The choice has to reach dm as well as the box.
    EXPECT_EQ(dm->IdClienteAvulso, 7);
    // The registration does not belong to any object of this test, so it is cleared by hand at the
    // end.
    Telas::limpa();
}
