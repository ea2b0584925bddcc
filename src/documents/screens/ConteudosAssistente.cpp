/*
 * Runs the content choices of the selected client and builds the widgets that start them. A choice
 * opens its screen modally, and its result is stored or handed back once the screen has closed.
 * botoes() and resumoCronograma() give their labels fixed object names, and
 * mostraResumoCronograma() finds them by those names from the window, which keeps both tabs
 * showing the same schedule. Since the window is not assembled while the widgets are built,
 * anything that depends on it is looked up at a click or when the page is shown, through an event
 * filter.
 */
#include "documents/screens/ConteudosAssistente.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/EditorDeTextos.h"
#include "core/screens/Estilo.h"
#include "documents/Assistente.h"
#include "documents/screens/AnexosPDFs.h"
#include "documents/screens/AnexosSelecao.h"
#include "documents/screens/CronogramaCad.h"
#include "documents/screens/TextosCad.h"
#include "platform/data/Sql.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <memory>

namespace ConteudosAssistente {

QVector<Introducoes::Item> introducao(TDMBase& dm, const QString& tipo, QWidget* parent)
{
    QVector<Introducoes::Item> itens;
    // Filled only by a save that succeeds; if grava() fails, the caller receives an empty list.
    QVector<Introducoes::Item> r;
    // What the save checks is read first: a change in between is refused.
    zk::data::LoadedList gravadas;
    Dialogos::protege([&] {
        gravadas = Introducoes::gravadas(dm.dbTolvane(), dm.cliente().id(), tipo);
        itens = Introducoes::processa(dm.dbTolvane(), dm.cliente().id(), tipo);
    });
    {
        // The inner scope destroys the screen before the save below, and the result of exec() is
        // ignored because closing counts as finishing.
        TfrmIntroducaoSel t(dm, tipo, itens, parent);
        t.exec();
    }
    // Closed without confirming, the list is stored as the user left it.
    Dialogos::protege([&] { r = Introducoes::grava(dm.dbTolvane(), dm.cliente().id(), tipo, itens, gravadas); });
    return r;
}

int textoPadrao(TDMBase& dm, const QString& tipo, QWidget* parent)
{
    std::optional<int> id;
    {
        TfrmTextoPadraoCad t(dm, tipo, parent);
        t.mostraSelecao(true);
        t.exec();
        // The choice is copied out while the screen still exists, since the scope ends it on the
        // next line.
        id = t.escolhido();
    }
    // No choice, or a code of zero or less, leaves the client's stored text as it was.
    if (!id || *id <= 0)
        return 0;
    Dialogos::protege([&] { TextosPadrao::escolhe(dm.dbTolvane(), dm.cliente().id(), tipo, *id); });
    return *id;
}

void cadastraTextoPadrao(TDMBase& dm, const QString& tipo, QWidget* parent)
{
    TfrmTextoPadraoCad t(dm, tipo, parent);
    t.exec();
}

QVector<AnexosSel::Selecionado> anexos(TDMBase& dm, AnexosSel::Lista lista, bool ordemPersonalizada, QWidget* parent)
{
    AnexosSelecao t(dm, lista, ordemPersonalizada, parent);
    // The result is empty both when the user cancels and when nothing was selected, so a caller
    // cannot tell the two apart.
    t.processa();
    // Closing without "&Confirma" stores nothing.
    return t.exec() == QDialog::Accepted ? t.resultado() : QVector<AnexosSel::Selecionado>();
}

void preAnexos(TDMBase& dm, const QString& tipo, QWidget* parent)
{
    TfrmAnexosPDFs t(dm, tipo, parent);
    t.exec();
}

int cronogramaPCMSO(TDMBase& dm, QWidget* parent)
{
    auto& c = dm.dbTolvane();
    const int empresa = dm.sessao().IdEmpresaSel;
    if (!dm.sessao().Direitos.VerifCronograma) {
        Dialogos::erro(QStringLiteral("Acesso negado."));
        // Refusing the right blocks the change only; the caller still gets the schedule the
        // company already has.
        return CronogramaDoc::doPlano(c, empresa);
    }
    // Closing the picker without a choice skips the write, so the plan keeps its schedule.
    if (const std::optional<int> id = TfrmCronogramaCad::escolhe(parent))
        CronogramaDoc::gravaNoPlano(c, empresa, *id);
    if (parent)
        mostraResumoCronograma(dm, parent->window());
    // Read back from the plan instead of returning the picked code, so the answer also holds after
    // a cancelled choice.
    return CronogramaDoc::doPlano(c, empresa);
}

void mostraResumoCronograma(TDMBase& dm, QWidget* janela)
{
    CronogramaDoc::Resumo r;
    Dialogos::protege([&] { r = CronogramaDoc::resumo(dm.dbTolvane(), dm.sessao().IdEmpresaSel); });
    const auto escreve = [janela](const char* nome, const QString& texto) {
        // A window may hold only one of the two schedule groups, so a label that is not found is
        // passed over.
        if (auto* l = janela->findChild<QLabel*>(QLatin1String(nome)))
            l->setText(texto);
    };
    // In each pair the first label is built by botoes() and the second by resumoCronograma().
    for (const char* nome : { "lCronogramaPCMSO", "lCronoBasePCMSO" })
        escreve(nome, r.cronograma);
    for (const char* nome : { "lIniCronoPCMSO", "lIniCronoPCMSOBase" })
        escreve(nome, QString::number(r.anoIni));
    // Object names match by exact case, so "Pcmso" in the second name has to stay spelled as
    // resumoCronograma() spells it.
    for (const char* nome : { "lFimCronoPCMSO", "lFimCronoPcmsoBase" })
        escreve(nome, QString::number(r.anoFim));
}

namespace {

// A company-wide text of the documents in the shared editor.
void editaTexto(TDMBase& dm, const QString& chave)
{
    // Only the PCMSO text gets a context row: the company's plan configuration with the lowest
    // ID_CONFIGURACAO. The other keys open the editor with an empty context.
    DocumentosTexto::Contexto ctx;
    if (chave == QStringLiteral("PCMSO"))
        Dialogos::protege([&] {
            ctx.linha = { { QStringLiteral("ID_CONFIGURACAO"),
                zk::data::Sql::value(dm.dbTolvane(),
                    QStringLiteral("SELECT FIRST 1 ID_CONFIGURACAO FROM CONFIGURACAO_PLANO_ANUAL "
                                   "WHERE ID_EMPRESA = :E ORDER BY ID_CONFIGURACAO"),
                    { { QStringLiteral("E"), dm.sessao().IdEmpresaSel } }) } };
        });
    Geral::EditorDeTextos(dm.dbTolvane(), chave, QStringLiteral("0"), dm.cliente().id(), 0, ctx);
}

// Runs `f` each time `alvo` is shown.
class AoMostrar : public QObject {
public:
    // Being a child of alvo, the filter is deleted with the widget, so callers may create it with
    // `new` and keep no pointer.
    AoMostrar(QWidget* alvo, std::function<void()> f)
        : QObject(alvo)
        , m_f(std::move(f))
    {
        alvo->installEventFilter(this);
    }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show)
            m_f();
        // The event is passed on after the callback, so the widget is still shown as usual.
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> m_f;
};

// The client's chosen standard text in its two labels; a label keeps its
// old code when none is chosen.
void mostraTextoPadrao(TDMBase& dm, const QString& tipo, QLabel* codigo, QLabel* descricao)
{
    Dialogos::protege([&] {
        // Read before the description is cleared: if this read fails, both labels keep what they
        // showed.
        const int id = TextosPadrao::escolhido(dm.dbTolvane(), dm.cliente().id(), tipo);
        descricao->clear();
        if (id <= 0)
            return;
        codigo->setText(QString::number(id));
        descricao->setText(TextosPadrao::descricao(dm.dbTolvane(), id));
    });
}

QLabel* rotulo(const QString& nome, QWidget* pai, const QString& texto = {})
{
    auto* l = new QLabel(texto, pai);
    l->setObjectName(nome);
    return l;
}

} // namespace

QWidget* resumoCronograma(TDMBase& dm, QWidget* pai)
{
    auto* w = new QWidget(pai);
    w->setObjectName(QStringLiteral("pCronoPCMSOBase"));
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    auto* configura = new QPushButton(QStringLiteral("&Configura"), w);
    configura->setObjectName(QStringLiteral("bbCronoPCMSO"));
    const QList<QWidget*> partes { rotulo(QStringLiteral("LabelCronoPCMSO"), w, QStringLiteral("Cronograma do PCMSO:")),
        rotulo(QStringLiteral("lCronoBasePCMSO"), w),
        rotulo(QStringLiteral("LabelIniCronoPCMSOBase"), w, QStringLiteral("Início")),
        rotulo(QStringLiteral("lIniCronoPCMSOBase"), w),
        rotulo(QStringLiteral("LabelFimCronoPCMSOBase"), w, QStringLiteral("Fim")),
        rotulo(QStringLiteral("lFimCronoPcmsoBase"), w), configura };
    for (QWidget* p : partes)
        h->addWidget(p);
    h->addStretch();
    QObject::connect(configura, &QPushButton::clicked, w, [w] {
        QWidget* janela = w->window();
        // Pages are found by their tab title, so renaming the "PCMSO" tab would leave this button
        // without its page change.
        for (auto* abas : janela->findChildren<QTabWidget*>())
            for (int i = 0; i < abas->count(); ++i)
                if (abas->tabText(i) == QLatin1String("PCMSO"))
                    abas->setCurrentIndex(i);
        // Pressing the other tab's button keeps a single path for the schedule choice, including
        // its check of the right.
        if (auto* b = janela->findChild<QPushButton*>(QStringLiteral("bCronogramaPCMSO")))
            b->click();
    });
    TDMBase* d = &dm;
    // The labels follow the last stored print of the PCMSO's parts, not the live ticks.
    new AoMostrar(w, [d, w, partes] {
        // Read as a Qt property by name, so no dialog header is needed. A window without that
        // property gives an empty text and counts as not printing the PCMSO.
        const bool pcmso = w->window()->property("TipoImpressao").toString() == QLatin1String("PCMSO");
        const bool anual = Assistente::leDadosIni(Geral::ArquivoIniUsuario()).pcmso[Assistente::PcmsoRelatorioAnual];
        const bool mostra = CronogramaDoc::mostraMensagem(pcmso ? QStringLiteral("PCMSO") : QString(), anual);
        // The parts are hidden and not w itself: an explicitly hidden w would get no further show
        // events, and the condition would not be tested again.
        for (QWidget* p : partes)
            p->setVisible(mostra);
        mostraResumoCronograma(*d, w->window());
    });
    return w;
}

QWidget* botoes(TDMBase& dm, const QString& documento, std::function<bool()> ordemPersonalizada, QWidget* pai)
{
    const bool pcmso = documento == QStringLiteral("PCMSO");
    auto* g = new QGroupBox(QStringLiteral("Conteúdo do documento"), pai);
    g->setObjectName(pcmso ? QStringLiteral("gbConteudoPCMSO") : QStringLiteral("gbConteudoPGR"));
    auto* l = new QGridLayout(g);
    int n = 0;
    const auto botao = [&](const char* nome, const char* legenda, std::function<void()> f) {
        auto* b = new QPushButton(QString::fromUtf8(legenda), g);
        b->setObjectName(QLatin1String(nome));
        // Two buttons to a row, filled left to right: with n = 5 the button lands in row 2, column
        // 1.
        l->addWidget(b, n / 2, n % 2);
        ++n;
        QObject::connect(b, &QPushButton::clicked, g, std::move(f));
    };
    TDMBase* d = &dm;
    const QString tipo = pcmso ? QStringLiteral("PCMSO") : QStringLiteral("PGR");
    botao(pcmso ? "bbIntroducaoPCMSO" : "bbIntroducaoPGR", pcmso ? "Pré-introdução" : "Pré-Introdução",
        [d, tipo, g] { introducao(*d, tipo, g); });
    // Opens the company-wide text in the editor. The button for the client's own choice further
    // down has nearly the same object name, with an underscore before the document type.
    botao(pcmso ? "bTextoPadraoPCMSO" : "bTextoPadraoPGR", "Texto Padrão",
        [d, pcmso] { editaTexto(*d, pcmso ? QStringLiteral("PCMSO") : QStringLiteral("PGRNR1")); });
    auto* rotuloCodigo = rotulo(QStringLiteral("LabelCodigoTextoPadrao") + tipo, g, QStringLiteral("Código"));
    auto* codigo = rotulo(QStringLiteral("lCodTextoPadrao") + tipo, g);
    auto* descricao = rotulo(QStringLiteral("lTextoPadrao") + tipo, g);
    botao(
        pcmso ? "bTextoPadrao_PCMSO" : "bTextoPadrao_PGR", "Texto Padrão do Cliente", [d, tipo, g, codigo, descricao] {
            // The labels are rewritten only after a real choice; a cancelled one returns 0 and
            // leaves them alone.
            if (textoPadrao(*d, tipo, g) > 0)
                mostraTextoPadrao(*d, tipo, codigo, descricao);
        });
    // Has to follow the client text button directly, because it fetches the last one placed: n is
    // 3 by now, so slot 2 is row 1, column 0.
    QWidget* botaoTexto = l->itemAtPosition((n - 1) / 2, (n - 1) % 2)->widget();
    botao(pcmso ? "bCadastraTextoPadraoPCMSO" : "bCadastraTextoPadraoPGR", "Cadastra Texto Padrão",
        [d, tipo, g] { cadastraTextoPadrao(*d, tipo, g); });
    if (pcmso) {
        botao("bBibliografiaPcmso", "Bibliografia", [d] { editaTexto(*d, QStringLiteral("BIBLIOGRAFIA PCMSO")); });
        botao("bCronogramaPCMSO", "Cronograma", [d, g] { cronogramaPCMSO(*d, g); });
    } else {
        botao("bTextoPadraoPGR_TR", "Texto Padrão PGR-TR", [d] { editaTexto(*d, QStringLiteral("PGRTR")); });
        botao("bTextoPadraoPGR_AET", "Texto Padrão AET", [d] { editaTexto(*d, QStringLiteral("PGRAET")); });
    }
    botao(pcmso ? "bbAnexosPCMSO" : "bbAnexosPGR", "Anexos", [d, pcmso, ordemPersonalizada, g] {
        // The order option is read at the click, so it follows the current tick. An empty function
        // counts as unticked, and the PGR list does not ask for it.
        anexos(*d, pcmso ? AnexosSel::Lista::PCMSO : AnexosSel::Lista::PPRA,
            pcmso && ordemPersonalizada && ordemPersonalizada(), g);
    });
    botao(pcmso ? "bbPreAnexosPCMSO" : "bbPreAnexosPGR", "Pré-Anexos", [d, tipo, g] { preAnexos(*d, tipo, g); });
    // Rows taken by the buttons, rounded up. Both documents place 8, so the text line goes to row
    // 4 and the PCMSO schedule line to row 5.
    const int linhas = (n + 1) / 2;
    auto* texto = new QHBoxLayout;
    texto->addWidget(rotuloCodigo);
    texto->addWidget(codigo);
    texto->addWidget(descricao, 1);
    l->addLayout(texto, linhas, 0, 1, 2);
    if (pcmso) {
        auto* crono = new QHBoxLayout;
        crono->addWidget(rotulo(QStringLiteral("LabelCronogramaPCMSO"), g, QStringLiteral("Cronograma:")));
        crono->addWidget(rotulo(QStringLiteral("lCronogramaPCMSO"), g), 1);
        crono->addWidget(rotulo(QStringLiteral("LabelIniCronoPCMSO"), g, QStringLiteral("Inicio")));
        crono->addWidget(rotulo(QStringLiteral("lIniCronoPCMSO"), g));
        crono->addWidget(rotulo(QStringLiteral("LabelFimCronoPCMSO"), g, QStringLiteral("Fim")));
        crono->addWidget(rotulo(QStringLiteral("lFimCronoPCMSO"), g));
        l->addLayout(crono, linhas + 1, 0, 1, 2);
    }
    const QList<QWidget*> doTexto { rotuloCodigo, codigo, descricao, botaoTexto };
    // The chosen text shows only while the window's "print the registered text" is ticked.
    auto ligado = std::make_shared<bool>(false);
    // On the page that holds the group: the window may spread the buttons
    // over its own pages.
    new AoMostrar(pai ? pai : g, [d, tipo, g, pcmso, doTexto, codigo, descricao, ligado] {
        auto* caixa = g->window()->findChild<QCheckBox*>(
            pcmso ? QStringLiteral("cgImprimirCadastradoPCMSO") : QStringLiteral("cgImprimirCadastradoPGR"));
        const auto segue = [doTexto](bool marcado) {
            for (QWidget* w : doTexto)
                w->setVisible(marcado);
        };
        // Without this guard each return to the page would add another connection to the same box.
        if (caixa && !*ligado) {
            *ligado = true;
            QObject::connect(caixa, &QCheckBox::toggled, g, segue);
        }
        // A window without the box shows the chosen text, as if it were ticked.
        segue(!caixa || caixa->isChecked());
        mostraTextoPadrao(*d, tipo, codigo, descricao);
        if (pcmso)
            mostraResumoCronograma(*d, g->window());
    });
    return g;
}

} // namespace ConteudosAssistente
