/*
 * Builds the two ear panels and the opinion page, and keeps the audiograms and result panels in
 * step with the entries. A change to a threshold or mark runs DesenhaSeries, which reads the
 * screen once through exame() and passes that snapshot to both graphs and to ParecerAudiologico.
 * abre has to succeed before bbGravaClick will save, since it sets the key and the row as read
 * that grava receives. While mostra fills the controls, m_mostrando holds the redraws back. After
 * a save the same snapshot becomes the two PNG images that the caller collects.
 */
#include "medical_record/screens/AudiometriaCad.h"

#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/Estilo.h"
#include "core/screens/NavegacaoTeclas.h"
#include "medical_record/screens/Audiograma.h"
#include "platform/common/Error.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Audiometria;

namespace {

// The suffix that tells the two ears' controls apart in their object names; it is also shown in
// the title of the ear's page.
QString sigla(Orelha o)
{
    return o == Orelha::Direita ? QStringLiteral("OD") : QStringLiteral("OE");
}

// The mark's object name: cg01 (right air, no response), cgM01, cgO_01,
// cgOM_01; the left ear's with "E_" (cgE_01, cgE_M01, cgE_O_01, cgE_OM_01).
QString nomeMarca(Orelha o, Conducao c, Marca m, int i)
{
    QString n = QStringLiteral("cg");
    if (o == Orelha::Esquerda)
        n += QStringLiteral("E_");
    if (c == Conducao::Ossea)
        n += QStringLiteral("O");
    if (m == Marca::Mascara)
        n += QStringLiteral("M");
    // Bone marks alone carry this second underscore, after the optional M; air marks go straight
    // on to the number.
    if (c == Conducao::Ossea)
        n += QStringLiteral("_");
    // i counts from 0 and the name from 1, in two digits: i = 0 gives 01 and i = 8 gives 09.
    return n + QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
}

// An empty framed label for one result. ParecerAudiologico sets its text later; the wrap lets a
// long class text break over lines, and the minimum height keeps the row from collapsing while it
// is blank.
QLabel* painel(const QString& nome, QWidget* pai)
{
    auto* l = new QLabel(pai);
    l->setObjectName(nome);
    l->setFrameShape(QFrame::StyledPanel);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    l->setMinimumHeight(34);
    return l;
}

} // namespace

TfrmAudiometriaCad::TfrmAudiometriaCad(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("frmAudiometriaCad"));
    setWindowTitle(QStringLiteral("Exame de Audiometria"));
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(6, 6, 6, 6);
    pgAbas = new QTabWidget(this);
    pgAbas->setObjectName(QStringLiteral("pgAbas"));
    raiz->addWidget(pgAbas, 1);

    auto* avaliacao = new QWidget;
    avaliacao->setObjectName(QStringLiteral("tsAvaliacao"));
    auto* h = new QHBoxLayout(avaliacao);
    h->setContentsMargins(2, 2, 2, 2);
    h->setSpacing(4);
    // Right ear on the left side, as when facing the patient, with both symbol keys between the
    // two panels. The equal stretch of 1 shares the spare width between the ears, while the keys
    // keep their fixed width.
    h->addWidget(montaOrelha(Orelha::Direita, avaliacao), 1);
    h->addWidget(new LegendaAudiograma(Orelha::Direita, avaliacao));
    h->addWidget(new LegendaAudiograma(Orelha::Esquerda, avaliacao));
    h->addWidget(montaOrelha(Orelha::Esquerda, avaliacao), 1);
    pgAbas->addTab(avaliacao, QStringLiteral("Avaliação Audiológica"));

    auto* parecer = new QWidget;
    parecer->setObjectName(QStringLiteral("tsParecer"));
    auto* v = new QVBoxLayout(parecer);
    auto* titulo = new QLabel(
        QStringLiteral("Média tritonal das frequências de 500, 1000 e 2000 Hz (Lloyd & Kaplan, 1978)  "), parecer);
    titulo->setObjectName(QStringLiteral("lTituloMedias"));
    QFont negrito = titulo->font();
    negrito.setBold(true);
    titulo->setFont(negrito);
    v->addWidget(titulo);
    auto* rotuloParecer = new QLabel(QStringLiteral("Parecer Audiológico"), parecer);
    auto* dica = new QLabel(QStringLiteral("Ctrl+Enter (insere linha)"), parecer);
    auto* linhaRotulo = new QHBoxLayout;
    linhaRotulo->addWidget(rotuloParecer);
    linhaRotulo->addStretch(1);
    linhaRotulo->addWidget(dica);
    v->addLayout(linhaRotulo);
    dbmParecer = new QPlainTextEdit(parecer);
    dbmParecer->setObjectName(QStringLiteral("dbmParecer"));
    rotuloParecer->setBuddy(dbmParecer);
    v->addWidget(dbmParecer, 1);
    auto* resultado = new QGroupBox(QStringLiteral("RESULTADO"), parecer);
    resultado->setObjectName(QStringLiteral("rgResultado"));
    auto* hr = new QHBoxLayout(resultado);
    rbNormal = new QRadioButton(QStringLiteral("Normal"), resultado);
    rbNormal->setObjectName(QStringLiteral("rbNormal"));
    rbAlterado = new QRadioButton(QStringLiteral("Alterado"), resultado);
    rbAlterado->setObjectName(QStringLiteral("rbAlterado"));
    hr->addWidget(rbNormal);
    hr->addWidget(rbAlterado);
    hr->addStretch(1);
    v->addWidget(resultado);
    pgAbas->addTab(parecer, QStringLiteral("Médias Tritonais e Parecer Audiológico"));

    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    bbGrava = new QPushButton(QStringLiteral("&Grava"), this);
    bbGrava->setObjectName(QStringLiteral("bbGrava"));
    botoes->addWidget(bbGrava);
    botoes->addStretch(1);
    bbFecha = new QPushButton(QStringLiteral("&Fecha"), this);
    bbFecha->setObjectName(QStringLiteral("bbFecha"));
    bbFecha->setToolTip(QStringLiteral("Fecha"));
    // Neither button is an auto-default one, so Enter in an entry is not taken by QDialog as a
    // click on Grava or Fecha.
    bbFecha->setAutoDefault(false);
    bbGrava->setAutoDefault(false);
    botoes->addWidget(bbFecha);
    botoes->addSpacing(20);
    raiz->addLayout(botoes);

    connect(bbGrava, &QPushButton::clicked, this, &TfrmAudiometriaCad::bbGravaClick);
    connect(bbFecha, &QPushButton::clicked, this, &QDialog::reject);
    // Enter and Esc walk the entries, Ctrl+Enter breaks the opinion's line;
    // Esc never leaves with the entries unsaved.
    NavegacaoTeclas::instala(this)->inclui(this);
    Geral::CriaFundo(this);
    // Must come last: exame() reads the opinion box and the radio buttons as well as both ears'
    // entries, so they all have to exist by now. This first run draws the empty audiograms.
    DesenhaSeries();
}

TfrmAudiometriaCad::~TfrmAudiometriaCad() = default;

// Builds one ear's panel and stores its controls in de(o), where the other methods find them. Top
// to bottom: title, audiogram, result panels, then the page with the air and bone blocks. Only the
// audiogram has a stretch, so it takes the extra height.
QWidget* TfrmAudiometriaCad::montaOrelha(Orelha o, QWidget* pai)
{
    Controles& k = de(o);
    auto* w = new QWidget(pai);
    w->setObjectName(QStringLiteral("pOrelha") + sigla(o));
    auto* v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(3);
    auto* titulo
        = new QLabel(o == Orelha::Direita ? QStringLiteral("ORELHA DIREITA") : QStringLiteral("ORELHA ESQUERDA"), w);
    titulo->setAlignment(Qt::AlignCenter);
    QFont f = titulo->font();
    f.setBold(true);
    titulo->setFont(f);
    v->addWidget(titulo);
    k.grafico = new AudiogramaView(o, w);
    k.grafico->setObjectName(QStringLiteral("Chart") + sigla(o));
    v->addWidget(k.grafico, 1);

    // The three result columns, 3, 3 and 6 twelfths of the panel.
    auto* resultados = new QGridLayout;
    resultados->setSpacing(2);
    const QString s = sigla(o);
    k.limiar = painel(QStringLiteral("pLimiar") + s, w);
    k.grau = painel(QStringLiteral("pGrauHandicap") + s, w);
    k.fala = painel(QStringLiteral("pHabilidadeFala") + s, w);
    const QStringList titulos { QStringLiteral("Limiar auditivo"), QStringLiteral("Grau de handicap"),
        QStringLiteral("Habilidade para compreender a fala") };
    // Paired with titulos by position: the loop puts title c over panel c, so both lists must keep
    // the same order.
    const QList<QLabel*> paineis { k.limiar, k.grau, k.fala };
    for (int c = 0; c < 3; ++c) {
        auto* t = new QLabel(titulos[c], w);
        t->setAlignment(Qt::AlignCenter);
        resultados->addWidget(t, 0, c);
        resultados->addWidget(paineis[c], 1, c);
    }
    resultados->setColumnStretch(0, 3);
    resultados->setColumnStretch(1, 3);
    resultados->setColumnStretch(2, 6);
    v->addLayout(resultados);

    k.paginas = new QTabWidget(w);
    k.paginas->setObjectName(QStringLiteral("pgAvaliacao") + s);
    auto* pagina = new QWidget;
    auto* pv = new QVBoxLayout(pagina);
    pv->setContentsMargins(2, 2, 2, 2);
    pv->setSpacing(2);
    pv->addWidget(montaBloco(o, Conducao::Aerea, pagina));
    pv->addWidget(montaBloco(o, Conducao::Ossea, pagina));
    k.paginas->addTab(pagina, QStringLiteral("Avaliação ") + s);
    v->addWidget(k.paginas);
    return w;
}

// Builds the entry grid of one ear and one conduction. Column 0 holds the row titles, so frequency
// i stands in column i + 1; the rows are the frequency, the threshold, the no-response mark and
// the masking mark.
QWidget* TfrmAudiometriaCad::montaBloco(Orelha o, Conducao c, QWidget* pai)
{
    Controles& k = de(o);
    auto* g = new QGroupBox(c == Conducao::Aerea ? QStringLiteral("Aérea") : QStringLiteral("Óssea"), pai);
    g->setObjectName(
        QStringLiteral("gb") + sigla(o) + (c == Conducao::Aerea ? QStringLiteral("Aerea") : QStringLiteral("Ossea")));
    auto* grade = new QGridLayout(g);
    grade->setContentsMargins(4, 2, 4, 2);
    grade->setHorizontalSpacing(3);
    grade->setVerticalSpacing(2);
    const QStringList linhas { QStringLiteral("Freq. (Hz)"), QStringLiteral("Valores "), QStringLiteral("Ausência "),
        QStringLiteral("Mascarada ") };
    for (int r = 0; r < linhas.size(); ++r)
        grade->addWidget(new QLabel(linhas[r], g), r, 0);
    // An optional minus and up to three digits. With the maximum length of 3, "120" and "-10" can
    // be typed but "-100" cannot. A blank entry and a lone "-" also pass here; exame() reads both
    // as no threshold.
    static const QRegularExpression limiar(QStringLiteral("-?\\d{0,3}"));
    for (int i = 0; i < kFrequencias; ++i) {
        auto* f = new QLabel(rotulosFrequencias().at(i), g);
        f->setAlignment(Qt::AlignCenter);
        grade->addWidget(f, 0, i + 1);
        auto* e = new QLineEdit(g);
        e->setObjectName(QStringLiteral("dbe") + coluna(o, c, i));
        e->setMaxLength(3);
        e->setValidator(new QRegularExpressionValidator(limiar, e));
        e->setAlignment(Qt::AlignRight);
        e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("-100")) + 14);
        e->setAccessibleName(QStringLiteral("Valores ") + rotulosFrequencias().at(i));
        grade->addWidget(e, 1, i + 1);
        // Indexed by the enumerator's number, as the marks below are and as de() does for the ear,
        // so Conducao and Orelha must keep the values 0 and 1 for these two-element arrays.
        k.valores[int(c)][i] = e;
        // textChanged fires for setText as well as for typing, which is why mostra has to raise
        // m_mostrando before it fills the entries.
        connect(e, &QLineEdit::textChanged, this, [this] { DesenhaSeries(); });
        connect(e, &QLineEdit::editingFinished, this, [this] { DesenhaSeries(); });
        for (Marca m : { Marca::Ausencia, Marca::Mascara }) {
            auto* cb = new QCheckBox(g);
            cb->setObjectName(nomeMarca(o, c, m, i));
            cb->setToolTip((m == Marca::Ausencia ? QStringLiteral("Ausência ") : QStringLiteral("Mascarada "))
                + rotulosFrequencias().at(i));
            grade->addWidget(cb, m == Marca::Ausencia ? 2 : 3, i + 1, Qt::AlignCenter);
            (m == Marca::Ausencia ? k.ausencia : k.mascara)[int(c)][i] = cb;
            connect(cb, &QCheckBox::toggled, this, [this] { DesenhaSeries(); });
        }
    }
    return g;
}

// Loads into a local first and touches the members only on success, so a failed read leaves the
// previous key, row and entries as they were.
bool TfrmAudiometriaCad::abre(const Chave& chave)
{
    std::optional<Carregado> lido;
    Geral::Aguarde(QStringLiteral("Gerando grafico..."));
    const bool ok = Dialogos::protege([&] {
        try {
            lido = carrega(m_dm.dbTolvane(), chave);
        } catch (...) {
            // The wait message goes before the exception reaches protege, so that it is not still
            // up while the failure is handled; the call after protege clears it when the load
            // succeeds.
            Geral::Aguarde(QString());
            throw;
        }
    });
    Geral::Aguarde(QString());
    if (!ok)
        return false;
    m_chave = chave;
    // Kept as read and never updated from the entries: bbGravaClick gives it to grava next to the
    // new exam, so that a change made meanwhile by another desk can be noticed.
    m_lido = lido->lido;
    m_aberto = true;
    // Reset on each load, so that gravado() speaks of this exam and not of one saved earlier in
    // the same dialog.
    m_gravado = false;
    mostra(lido->exame);
    pgAbas->setCurrentIndex(0);
    return true;
}

void TfrmAudiometriaCad::mostra(const Exame& e)
{
    // There are 36 points of three controls each, so up to 108 change signals. Without the flag
    // each would redraw both ears from a half-filled screen.
    m_mostrando = true;
    for (Orelha o : { Orelha::Direita, Orelha::Esquerda }) {
        Controles& k = de(o);
        for (Conducao c : { Conducao::Aerea, Conducao::Ossea })
            for (int i = 0; i < kFrequencias; ++i) {
                const Ponto& p = e.ponto(o, c, i);
                // No threshold becomes a blank entry, not 0, because 0 is a real threshold and
                // would be drawn and counted as one.
                k.valores[int(c)][i]->setText(p.limiar ? QString::number(*p.limiar) : QString());
                k.ausencia[int(c)][i]->setChecked(p.ausente);
                k.mascara[int(c)][i]->setChecked(p.mascarado);
            }
    }
    dbmParecer->setPlainText(e.parecer);
    // For "N" or "A" these two calls are enough: ticking one button unticks the other, since they
    // share a parent and are auto-exclusive.
    rbNormal->setChecked(e.resultado == QLatin1String("N"));
    rbAlterado->setChecked(e.resultado == QLatin1String("A"));
    if (e.resultado != QLatin1String("N") && e.resultado != QLatin1String("A")) {
        // Neither: a group with one button ticked cannot untick it by hand.
        rbNormal->setAutoExclusive(false);
        rbAlterado->setAutoExclusive(false);
        rbNormal->setChecked(false);
        rbAlterado->setChecked(false);
        rbNormal->setAutoExclusive(true);
        rbAlterado->setAutoExclusive(true);
    }
    // Lowered before the call below, which would otherwise return at once and leave the old curves
    // on the screen.
    m_mostrando = false;
    DesenhaSeries();
}

// Reads the controls into a new Exame without changing anything. A point may hold a mark without a
// threshold, as the three are read independently.
Exame TfrmAudiometriaCad::exame() const
{
    Exame e;
    for (Orelha o : { Orelha::Direita, Orelha::Esquerda }) {
        const Controles& k = de(o);
        for (Conducao c : { Conducao::Aerea, Conducao::Ossea })
            for (int i = 0; i < kFrequencias; ++i) {
                Ponto& p = e.ponto(o, c, i);
                bool ok = false;
                // toInt fails on a blank entry or a lone "-", and limiar then stays empty; "0"
                // converts, so it counts as a threshold of 0.
                const int n = k.valores[int(c)][i]->text().trimmed().toInt(&ok);
                if (ok)
                    p.limiar = n;
                p.ausente = k.ausencia[int(c)][i]->isChecked();
                p.mascarado = k.mascara[int(c)][i]->isChecked();
            }
    }
    e.parecer = dbmParecer->toPlainText();
    // With neither button ticked the result is an empty string, which mostra shows again as two
    // unticked buttons.
    e.resultado = rbNormal->isChecked() ? QStringLiteral("N")
        : rbAlterado->isChecked()       ? QStringLiteral("A")
                                        : QString();
    return e;
}

bool TfrmAudiometriaCad::ChecaMarcas(
    const QString& orelha, const QString& tipoAnalise, int item, const QString& tipoMarca) const
{
    if (item < 1 || item > kFrequencias)
        return false;
    const Controles& k = de(orelha == QLatin1String("DIREITA") ? Orelha::Direita : Orelha::Esquerda);
    const int c = tipoAnalise == QLatin1String("AEREA") ? 0 : 1;
    const auto& marcas = tipoMarca == QLatin1String("AUSENCIA") ? k.ausencia : k.mascara;
    // item counts from 1 and the array from 0. For example "ESQUERDA", "AEREA", 3, "MASCARA" reads
    // the left ear's mascara[0][2].
    return marcas[c][item - 1]->isChecked();
}

const AudiogramaView* TfrmAudiometriaCad::grafico(Orelha o) const
{
    return de(o).grafico;
}

// Redraws both ears even if only one changed, from a single reading of the screen, so that the
// curves and the panels of an ear rest on the same values.
void TfrmAudiometriaCad::DesenhaSeries()
{
    if (m_mostrando)
        return;
    const Exame e = exame();
    for (Orelha o : { Orelha::Direita, Orelha::Esquerda }) {
        de(o).grafico->mostra(desenho(e, o));
        ParecerAudiologico(o, e);
    }
}

void TfrmAudiometriaCad::ParecerAudiologico(Orelha o, const Exame& e)
{
    // The panels follow the thresholds: an ear without a mean shows none.
    const ParecerOrelha p = parecerOrelha(e, o);
    Controles& k = de(o);
    // An empty mean blanks the panel, so the figure of earlier entries does not stay beside the
    // new curve.
    k.limiar->setText(p.media ? QString::number(*p.media) : QString());
    k.grau->setText(p.classes.grauHandicap);
    k.fala->setText(p.classes.habilidadeFala);
}

void TfrmAudiometriaCad::bbGravaClick()
{
    // m_chave and m_lido are set only by a successful abre; without this check grava would run
    // with an empty key.
    if (!m_aberto) {
        Dialogos::erro(QStringLiteral("Não há audiometria aberta para gravar."));
        return;
    }
    const Exame e = exame();
    try {
        grava(m_dm.dbTolvane(), m_chave, e, m_lido);
    } catch (const zk::ConflictError& x) {
        Dialogos::erro(x.message());
        return;
    } catch (const zk::Error& x) {
        Dialogos::erro(QStringLiteral("Não foi possível gravar a audiometria: ") + x.message());
        return;
    }
    // Reached only once grava has returned. The images come from e, the exam just written, so the
    // printouts match the saved row. They and m_gravado are set before accept, so that they are
    // ready when the caller regains control.
    m_od = Audiograma::png(desenho(e, Orelha::Direita), Orelha::Direita);
    m_oe = Audiograma::png(desenho(e, Orelha::Esquerda), Orelha::Esquerda);
    m_gravado = true;
    accept();
}
