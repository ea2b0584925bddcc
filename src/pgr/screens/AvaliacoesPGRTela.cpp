/*
 * Lets an operator type the quantitative measurements of one GHE, move measurements to another
 * GHE, and open reference windows that show a notice in place of a table. The entry dialog puts
 * one row in a DataSet; a FieldBinder ties the widgets to its columns, and saving hands the
 * DataSet to A::grava. The widgets must exist before the row is opened, because the later steps
 * fill, enable and focus them. The type of illuminance is kept apart from the binder: three check
 * boxes are packed into one integer column by hand. The move dialog keeps its table rows in step
 * with a sorted list, from which it reads the ids of the ticked rows.
 */
#include "pgr/screens/AvaliacoesPGRTela.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/GeralLookups.h"
#include "core/GeralTextos.h"
#include "core/screens/BotaoBarra.h"
#include "core/screens/Estilo.h"
#include "core/screens/Formulario.h"
#include "core/screens/NavegacaoTeclas.h"
#include "platform/common/Error.h"
#include "platform/data/DataSet.h"
#include "platform/grid/DateEdit.h"
#include "platform/grid/FieldBinder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace A = AvaliacoesPGR;
using zk::grid::Field;
using zk::grid::Option;

namespace {

// Pairs each occurrence text with its position in A::ocorrencias(), so the first text has value 0,
// the second 1 and so on. The noise, illuminance, heat and gas combos share these options. The
// value depends on the order alone: inserting a text in the middle of that list shifts the number
// of those after it, and rows already saved would then show another text.
QList<Option> opcoesOcorrencia()
{
    QList<Option> l;
    for (int i = 0; i < A::ocorrencias().size(); ++i)
        l.append({ A::ocorrencias().at(i), i });
    return l;
}

// Changes a copy of the label's own font and sets it back, so family and size stay as they were
// and just the weight differs. The parent given in pai owns the label.
QLabel* rotuloNegrito(const QString& texto, QWidget* pai)
{
    auto* l = new QLabel(texto, pai);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

} // namespace

// The order matters: monta needs the binder to create the bound fields, and the opened row needs
// those fields to be there when refresh shows it. The setor and gheDescricao texts are used for
// the heading labels and are not kept.
TfrmPGRAvaliacoes::TfrmPGRAvaliacoes(TDMBase& dm, const PGR::GHE& ghe, int idAvaliacao, bool inclusao,
    const QString& setor, const QString& gheDescricao, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
    , m_ghe(ghe)
    , m_id(idAvaliacao)
    , m_inclusao(inclusao)
{
    setObjectName(QStringLiteral("TfrmPGRAvaliacoes"));
    setWindowTitle(QStringLiteral("Avaliações - Lançamento"));
    m_ds = new zk::data::DataSet(m_dm.dbTolvane(), this);
    m_binder = new zk::grid::FieldBinder(m_ds, this);
    monta(setor, gheDescricao);
    Dialogos::protege([&] { A::abre(*m_ds, m_ghe, m_id); });
    m_binder->refresh();
    // A measurement no longer there opens with nothing to save.
    if (auto* grava = findChild<QPushButton*>(QStringLiteral("bbGrava")))
        grava->setEnabled(m_ds->state() == zk::data::DataSet::State::Edit);
    // The three check boxes are created without a column, so the binder's refresh does not fill
    // them; they are set here from the opened row.
    mostraTipoIluminancia();
    pcAbas->setCurrentIndex(0);
    NavegacaoTeclas::instala(this);
    Geral::CriaFundo(this);
    edtLocal->setFocus();
}

// Builds the heading, the four tabs and the button bar, and stores the pointers the other methods
// use. Each Formulario is a local helper that ends with its block; the widgets live on because
// their Qt parents own them. It runs before the row is opened, so nothing here may read m_ds.
void TfrmPGRAvaliacoes::monta(const QString& setor, const QString& gheDescricao)
{
    auto& c = m_dm.dbTolvane();
    const QString tabela = QStringLiteral("PGR_AVALIACOES");
    auto* v = new QVBoxLayout(this);

    auto* cab = new QWidget(this);
    Formulario fc(*m_binder, cab, c, tabela, 2);
    // Declared outside the guarded call so the label can be built in either case; it shows an
    // empty text when the lookup assigns nothing.
    QString cliente;
    Dialogos::protege([&] { cliente = Geral::RazaoSocialCliente(c, m_ghe.revisao.idCliente); });
    const auto valor = [&](const char* nome, const QString& texto, const QString& rotulo) {
        auto* l = new QLabel(texto, cab);
        l->setObjectName(QString::fromLatin1(nome));
        fc.add(l, rotulo);
    };
    valor("lCliente", cliente, QStringLiteral("Cliente"));
    // The number is put in first and the free text last, so a percent sequence inside the sector
    // name is not taken for another placeholder. With sector 12 and the name "Pintura" the label
    // reads "12 - Pintura".
    valor("lSetor", QStringLiteral("%1 - %2").arg(m_ghe.idSetor).arg(setor), QStringLiteral("Setor"));
    valor("lGHE", QStringLiteral("%1 - %2").arg(m_ghe.idGhe).arg(gheDescricao), QStringLiteral("GHE"));
    edtLocal = fc.text({ .name = "edtLocalAvaliado", .column = "LOCAL_AVALIADO", .label = "Local Avaliado" });
    v->addWidget(cab);

    pcAbas = new QTabWidget(this);
    pcAbas->setObjectName(QStringLiteral("pcAvaliacoes"));

    // Noise, illuminance and heat side by side.
    auto* p1 = new QWidget(pcAbas);
    auto* h1 = new QHBoxLayout(p1);
    const auto painel = [&](const QString& titulo) {
        auto* g = new QGroupBox(titulo, p1);
        h1->addWidget(g, 1);
        return g;
    };
    const auto consultaBotao = [&](Formulario& f, QWidget* pai, const char* nome, int qual) {
        auto* b = new QPushButton(QStringLiteral("&consulta"), pai);
        b->setObjectName(QString::fromLatin1(nome));
        // Push buttons in a QDialog are auto-default, so Enter could press this one while the
        // operator is typing; switching it off prevents that.
        b->setAutoDefault(false);
        f.add(b, QString());
        // qual is captured by value because the click comes long after this method and its local
        // variables are gone.
        connect(b, &QPushButton::clicked, this, [this, qual] { consulta(qual); });
    };
    {
        auto* g = painel(QStringLiteral("RUÍDO"));
        Formulario f(*m_binder, g, c, tabela);
        f.text({ .name = "edtRuidoMedido", .column = "RUIDO_MEDIDO", .label = "Valor Medido dB(A)" });
        f.text({ .name = "edtRuidoTempo", .column = "RUIDO_TEMPO_EXPOSICAO", .label = "Tempo Exposição" });
        f.text({ .name = "edtRuidoLimite",
            .column = "RUIDO_LIMITE_HORAS",
            .label = "Limite (Nivel DB(A)/\nExp.Diária)",
            .length = 30 });
        // The index is the link between a date pair and the rules in eventFilter: slot 0 is the
        // source from which the other measurement dates are proposed, and slots 4 and 5 have an
        // extra rule for calibration. A pair put in another slot would follow that slot's rules.
        m_medicoes[0]
            = f.date({ .name = "edtRuidoDataMedicao", .column = "RUIDO_DATA_MEDICAO", .label = "Data da Medição" });
        m_calibracoes[0] = f.date(
            { .name = "edtRuidoDataCalibracao", .column = "RUIDO_DATA_CALIBRACAO", .label = "Data da Aferição" });
        f.options({ .name = "cbRuidoOcorrencia", .column = "RUIDO_OCORRENCIA", .label = "Tipo de Ocorrência" },
            opcoesOcorrencia());
        f.text({ .name = "edtRuidoInstrumento", .column = "RUIDO_INSTRUMENTO", .label = "Instrumento Utiliz." });
        f.text({ .name = "edtRuidoMetodologia", .column = "RUIDO_METODOLOGIA", .label = "Metodologia" });
        f.memo({ .name = "memRuidoObs", .column = "RUIDO_OBS", .label = "Obs" }, 3);
        consultaBotao(f, g, "bbConsultaRuido", 0);
    }
    {
        auto* g = painel(QStringLiteral("ILUMINÂNCIA"));
        Formulario f(*m_binder, g, c, tabela);
        f.text({ .name = "edtIluMedido", .column = "ILU_VLR_MEDIDO", .label = "Valor Medido (lux)" });
        f.text({ .name = "edtIluExigido", .column = "ILU_VLR_EXIGIDO", .label = "Valor Exigido (lux)" });
        f.beginCell(QStringLiteral("Tipo de Iluminância"));
        // The order of these names and texts must match the bits arrays in mostraTipoIluminancia
        // and tipoIluminanciaMudou, since m_tipos[i] and bits[i] are paired by index alone.
        const char* nomes[] = { "cgIluNatural", "cgIluArtificial", "cgIluSuplementar" };
        const char* textos[] = { "Natural", "Artificial", "Suplementar" };
        for (int i = 0; i < 3; ++i) {
            m_tipos[i] = f.check({ .name = QString::fromLatin1(nomes[i]), .label = QString::fromLatin1(textos[i]) });
            // Connected before the row is opened; tipoIluminanciaMudou ignores a toggle that
            // arrives while the DataSet is not in edit.
            connect(m_tipos[i], &QCheckBox::toggled, this, &TfrmPGRAvaliacoes::tipoIluminanciaMudou);
        }
        f.endCell();
        m_medicoes[1]
            = f.date({ .name = "edtIluDataMedicao", .column = "ILU_DATA_MEDICAO", .label = "Data da Medição" });
        m_calibracoes[1]
            = f.date({ .name = "edtIluDataCalibracao", .column = "ILU_DATA_CALIBRACAO", .label = "Data da Aferição" });
        f.options({ .name = "cbIluOcorrencia", .column = "ILU_OCORRENCIA", .label = "Tipo de Ocorrência" },
            opcoesOcorrencia());
        f.text({ .name = "edtIluInstrumento", .column = "ILU_INSTRUMENTOQ", .label = "Instrumento Utiliz." });
        f.text({ .name = "edtIluMetodologia", .column = "ILU_METODOLOGIA", .label = "Metodologia" });
        f.memo({ .name = "memIluObs", .column = "ILU_OBS", .label = "Obs" }, 3);
        consultaBotao(f, g, "bbConsultaIluminancia", 1);
    }
    {
        auto* g = painel(QStringLiteral("TEMPERATURA"));
        Formulario f(*m_binder, g, c, tabela);
        f.text({ .name = "edtIbutgLocal", .column = "TEMP_IBUTG_LOCAL", .label = "IBUTG no Local" });
        f.text({ .name = "edtIbutgMaximo", .column = "TEMP_IBUTG_MAXIMO", .label = "IBUTG Máximo" });
        m_medicoes[2]
            = f.date({ .name = "edtTempDataMedicao", .column = "TEMP_DATA_MEDICAO", .label = "Data da Medição" });
        m_calibracoes[2] = f.date(
            { .name = "edtTempDataCalibracao", .column = "TEMP_DATA_CALIBRACAO", .label = "Data da Aferição" });
        f.options({ .name = "cbTempOcorrencia", .column = "TEMP_OCORRENCIA", .label = "Tipo de Ocorrência" },
            opcoesOcorrencia());
        f.text({ .name = "edtTempInstrumento", .column = "TEMP_INSTRUMENTO", .label = "Instrumento Utiliz." });
        f.text({ .name = "edtTempMetodologia", .column = "TEMP_METODOLOGIA", .label = "Metodologia" });
        f.memo({ .name = "memTempObs", .column = "TEMP_OBS", .label = "Obs" }, 3);
        consultaBotao(f, g, "bbConsultaTemperatura", 2);
    }
    pcAbas->addTab(p1, QStringLiteral("Ruído, Iluminânica e Temperatura"));

    // Dust: the particulate and the free crystalline silica rows.
    auto* p2 = new QWidget(pcAbas);
    auto* v2 = new QVBoxLayout(p2);
    v2->addWidget(rotuloNegrito(QStringLiteral("NÍVEIS DE POEIRA"), p2));
    {
        auto* topo = new QWidget(p2);
        Formulario f(*m_binder, topo, c, tabela, 3);
        m_medicoes[3]
            = f.date({ .name = "edtPoeDataMedicao", .column = "POE_DATA_MEDICAO", .label = "Data da Medição" });
        m_calibracoes[3]
            = f.date({ .name = "edtPoeDataCalibracao", .column = "POE_DATA_CALIBRACAO", .label = "Data da Aferição" });
        // These options are made from the texts alone, unlike the occurrence combos, where a
        // position number goes with each text.
        f.options(
            { .name = "cbTamanhoParticulas", .column = "POEIRA_TAMANHO_PARTICULAS", .label = "Tamanhos de Partículas" },
            Option::texts(A::tamanhosParticulas()));
        v2->addWidget(topo);
    }
    // Builds one group of five fields whose column names are the prefix plus a suffix. For
    // "SILICA_LIVRE" and "_TWA" the column is SILICA_LIVRE_TWA and the widget is
    // edtSILICA_LIVRE_TWA. A new prefix therefore needs all five columns in the table.
    const auto linhaPoeira = [&](const QString& titulo, const QString& prefixo, const char* nome) {
        auto* g = new QGroupBox(titulo, p2);
        g->setObjectName(QString::fromLatin1(nome));
        Formulario f(*m_binder, g, c, tabela, 5);
        const struct {
            const char* sufixo;
            const char* rotulo;
        } colunas[] = { { "_MG_M3", "RESULTADOS mg /m3" }, { "_0", "0%" }, { "_TWA", "TLV - TWA" },
            { "_STEL_TETO", "STEL / TETO" }, { "_NOTACOES", "Notações" } };
        for (const auto& x : colunas) {
            const QString coluna = prefixo + QString::fromLatin1(x.sufixo);
            // The label goes through fromUtf8 because "Notações" has accented letters, which take
            // two bytes each and would come out as wrong characters through fromLatin1. The
            // suffixes are plain ASCII, so either conversion suits them.
            f.text({ .name = QStringLiteral("edt") + coluna, .column = coluna, .label = QString::fromUtf8(x.rotulo) });
        }
        v2->addWidget(g);
    };
    linhaPoeira(QStringLiteral("PARTICULADO"), QStringLiteral("POEIRA_PARTICULADO"), "gbParticulado");
    linhaPoeira(QStringLiteral("SÍLICA LIVRE CRISTALINA"), QStringLiteral("SILICA_LIVRE"), "gbSilica");
    v2->addWidget(new QLabel(QStringLiteral("LIMITE DE EXPOSIÇÃO (TLV)\nVALORES ADOTADOS 2015 (ACGIH)"), p2));
    {
        auto* obs = new QWidget(p2);
        Formulario f(*m_binder, obs, c, tabela);
        f.memo({ .name = "memPoeObs", .column = "POE_OBS", .label = "Obs" }, 3);
        v2->addWidget(obs);
    }
    v2->addStretch();
    pcAbas->addTab(p2, QStringLiteral("Poeira"));

    // Gases: each value and limit in ppm and mg/m3.
    auto* p3 = new QWidget(pcAbas);
    auto* v3 = new QVBoxLayout(p3);
    v3->addWidget(rotuloNegrito(QStringLiteral("NÍVEIS DE GASES E POEIRAS"), p3));
    {
        auto* w = new QWidget(p3);
        Formulario f(*m_binder, w, c, tabela, 2);
        f.text({ .name = "edtGasSubstancia", .column = "GAS_SUBSTANCIA", .label = "Substancia", .span = 2 });
        // Each entry yields two fields, one per unit. "GAS_VLR_MEDIDO" becomes GAS_VLR_MEDIDO_PPM,
        // labelled "Valor Medido (ppm)", and GAS_VLR_MEDIDO_MGM3, labelled "Valor Medido (mg/m3)",
        // so the five entries give ten edits.
        const struct {
            const char* coluna;
            const char* rotulo;
        } pares[] = { { "GAS_VLR_MEDIDO", "Valor Medido" }, { "GAS_LIMITE_NR15", "Limite NR-15" },
            { "GAS_LIMITE_NR15_TETO", "Limite NR-15 - Teto" }, { "GAS_LIMITE_ACGIH_TWA", "Limite ACGIH - TWA" },
            { "GAS_LIMITE_ACGIH_STEL", "Limite ACGIH - STEL" } };
        for (const auto& x : pares) {
            const QString base = QString::fromLatin1(x.coluna);
            const QString rotulo = QString::fromUtf8(x.rotulo);
            f.text({ .name = QStringLiteral("edt") + base + QStringLiteral("_PPM"),
                .column = base + QStringLiteral("_PPM"),
                .label = rotulo + QStringLiteral(" (ppm)") });
            f.text({ .name = QStringLiteral("edt") + base + QStringLiteral("_MGM3"),
                .column = base + QStringLiteral("_MGM3"),
                .label = rotulo + QStringLiteral(" (mg/m3)") });
        }
        m_medicoes[4]
            = f.date({ .name = "edtGasDataMedicao", .column = "GAS_DATA_MEDICAO", .label = "Data da Medição" });
        m_calibracoes[4]
            = f.date({ .name = "edtGasDataCalibracao", .column = "GAS_DATA_CALIBRACAO", .label = "Data da Aferição" });
        f.options({ .name = "cbGasOcorrencia", .column = "GAS_OCORRENCIA", .label = "Tipo de Ocorrência" },
            opcoesOcorrencia());
        f.text({ .name = "edtGasInstrumento", .column = "GAS_INSTRUMENTO_MEDICAO", .label = "Instrumento de Medição" });
        f.text({ .name = "edtGasMetodologia", .column = "GAS_METODOLOGIA", .label = "Método" });
        f.memo({ .name = "memGasObs", .column = "GAS_OBS", .label = "Obs", .span = 2 }, 3);
        v3->addWidget(w);
    }
    v3->addStretch();
    pcAbas->addTab(p3, QStringLiteral("Gases e Poeiras"));

    auto* p4 = new QWidget(pcAbas);
    auto* v4 = new QVBoxLayout(p4);
    v4->addWidget(rotuloNegrito(QStringLiteral("VIBRAÇÃO"), p4));
    {
        auto* w = new QWidget(p4);
        Formulario f(*m_binder, w, c, tabela, 2);
        f.text({ .name = "edtVibFonte", .column = "VIBRACAO_FONTE_GERADORA", .label = "Fonte Geradora", .span = 2 });
        f.text({ .name = "edtVibMetodologia",
            .column = "VIBRACAO_METODOLOGIA",
            .label = "Técnica / Metodologia de Avaliação",
            .span = 2 });
        f.text({ .name = "edtVibResultado", .column = "VIBRACAO_RESULTADO_MG", .label = "Resultado  (MG)" });
        f.text({ .name = "edtVibUnidade", .column = "VIBRACAO_UNIDADE", .label = "Unidade" });
        f.text({ .name = "edtVibNivelAcao", .column = "VIBRACAO_NIVEL_ACAO", .label = "Nível de Ação" });
        f.text({ .name = "edtVibLimite", .column = "VIBRACAO_LIMITE_TOLERANCIA", .label = "Limite de Tolerância" });
        f.text({ .name = "edtVibInstrumento",
            .column = "VIBRACAO_INSTRUM_UTILIZADO",
            .label = "Instrumento Utilizado",
            .span = 2 });
        m_medicoes[5]
            = f.date({ .name = "edtVibDataMedicao", .column = "VIBRACAO_DATA_MEDICAO", .label = "Data da Medição" });
        m_calibracoes[5] = f.date(
            { .name = "edtVibDataCalibracao", .column = "VIBRACAO_DATA_CALIBRACAO", .label = "Data da Aferição" });
        f.memo({ .name = "memVibObs", .column = "VIBRACAO_OBS", .label = "Obs", .span = 2 }, 3);
        v4->addWidget(w);
    }
    v4->addStretch();
    pcAbas->addTab(p4, QStringLiteral("Vibração"));
    v->addWidget(pcAbas, 1);

    auto* barra = new QHBoxLayout;
    auto* nota = new QLabel(A::kNotaDataMedicao, this);
    nota->setObjectName(QStringLiteral("lNotaData"));
    barra->addWidget(nota);
    barra->addStretch();
    // The constructor looks this button up again by the name "bbGrava" to enable or disable it;
    // after a rename here that lookup would find nothing and the button would keep its state.
    auto* bbGrava = botaoBarra(this, barra, "bbGrava", QStringLiteral("&Grava"));
    auto* bbCancela = botaoBarra(this, barra, "bbCancela", QStringLiteral("&Cancela"));
    v->addLayout(barra);
    connect(bbGrava, &QPushButton::clicked, this, &TfrmPGRAvaliacoes::grava);
    connect(bbCancela, &QPushButton::clicked, this, &TfrmPGRAvaliacoes::cancela);

    // All six slots of both arrays must be filled by now, because each pointer is used without a
    // null check here and again in eventFilter. A new kind of measurement needs both arrays
    // enlarged and both loop limits raised.
    for (int i = 0; i < 6; ++i) {
        m_medicoes[i]->installEventFilter(this);
        m_calibracoes[i]->installEventFilter(this);
    }
}

// Proposes dates as the focus moves between the date fields. With 10 March as the noise date,
// entering a blank illuminance date sets it to 10 March, and leaving it copies that day to a blank
// calibration date. Dates already typed and read-only fields are left alone.
bool TfrmPGRAvaliacoes::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() != QEvent::FocusIn && e->type() != QEvent::FocusOut)
        return QDialog::eventFilter(o, e);
    const bool entra = e->type() == QEvent::FocusIn;
    // The filter gets just the object that changed focus, so the slot is found by comparing
    // pointers; a field occurs in one slot at most, and the other turns of the loop do nothing.
    for (int i = 0; i < 6; ++i) {
        zk::grid::DateEdit* medicao = m_medicoes[i];
        zk::grid::DateEdit* calibracao = m_calibracoes[i];
        // Slot 0 is left out because it is the source of the copy and would be given its own blank
        // date.
        if (o == medicao && entra && i > 0 && medicao->isBlank() && !medicao->isReadOnly())
            medicao->setDate(m_medicoes[0]->date());
        // Leaving a measurement date (or, for gas and vibration, the
        // calibration date) gives an empty calibration date the same day.
        const bool sai = !entra && (o == medicao || (o == calibracao && i >= 4));
        // The measurement must hold a valid date, not merely some text, before it is copied. For
        // gas, slot 4, tabbing through an empty calibration field fills it again on the way out,
        // so it cannot stay empty by that route while the measurement date is valid.
        if (sai && medicao->date().isValid() && calibracao->isBlank() && !calibracao->isReadOnly())
            calibracao->setDate(medicao->date());
    }
    // The event is passed on rather than consumed, so the date field still does its own focus
    // handling after the dates are proposed.
    return QDialog::eventFilter(o, e);
}

// Splits the integer in ILU_TIPO into the three check boxes, the reverse of tipoIluminanciaMudou.
// With no open row the value is taken as 0 and all three boxes are cleared.
void TfrmPGRAvaliacoes::mostraTipoIluminancia()
{
    const int tipo = m_ds->isOpen() ? m_ds->value(QStringLiteral("ILU_TIPO")).toInt() : 0;
    const int bits[] = { A::Natural, A::Artificial, A::Suplementar };
    for (int i = 0; i < 3; ++i) {
        // Without the blocker, setChecked would fire toggled and call tipoIluminanciaMudou after
        // the first box, while the others still show their old state; it would then write a
        // half-loaded combination back to the row.
        const QSignalBlocker b(m_tipos[i]);
        m_tipos[i]->setChecked(tipo & bits[i]);
    }
}

// Rebuilds the whole mask from the three boxes at each toggle instead of flipping one bit. With
// Natural and Suplementar ticked it stores A::Natural | A::Suplementar; with none ticked it stores
// 0.
void TfrmPGRAvaliacoes::tipoIluminanciaMudou()
{
    if (m_ds->state() != zk::data::DataSet::State::Edit)
        return;
    const int bits[] = { A::Natural, A::Artificial, A::Suplementar };
    int tipo = 0;
    for (int i = 0; i < 3; ++i)
        if (m_tipos[i]->isChecked())
            tipo |= bits[i];
    m_ds->setValue(QStringLiteral("ILU_TIPO"), tipo);
}

// The numbers come from consultaBotao in monta: 0 is noise, 1 illuminance, and any other value
// opens the heat window. Each window is a temporary that exec keeps alive until it is closed.
void TfrmPGRAvaliacoes::consulta(int qual)
{
    if (qual == 0) {
        TfrmRuidoConsulta(this).exec();
    } else if (qual == 1) {
        TfrmIluminanciaConsulta(this).exec();
    } else {
        TfrmTemperaturaConsulta(this).exec();
    }
}

// Checks the form, lets A::grava store the row and closes the dialog on success. Every failure
// returns before accept, so the dialog stays open with what was typed and, where a field is known,
// with the focus on it.
bool TfrmPGRAvaliacoes::grava()
{
    if (m_ds->state() != zk::data::DataSet::State::Edit)
        return false;
    // Dates that cannot be read are stopped before the database is touched. The message starts
    // with the field's label, as in "Data da Medição: data inválida."
    if (QWidget* w = m_binder->invalidWidget()) {
        Dialogos::erro(zk::grid::FieldBinder::labelOf(w) + QStringLiteral(": data inválida."));
        Formulario::focaCampo(w);
        return false;
    }
    // Handlers are tried from top to bottom, so the general zk::Error one must stay last; placed
    // earlier, it would take over errors that the others report with a title or a field.
    try {
        A::grava(m_dm.dbTolvane(), *m_ds, m_ghe);
    } catch (const zk::ValidationError& e) {
        Dialogos::erro(e.message(), e.title());
        // The field named by the error may have no widget in this form; then the message is shown
        // and the focus is left where it was.
        if (QWidget* w = m_binder->widget(e.field()))
            Formulario::focaCampo(w);
        return false;
    } catch (const zk::ConflictError& e) {
        Dialogos::erro(e.message());
        return false;
    } catch (const zk::DbError& e) {
        // The general text is always shown, and a second line is added just when the error names a
        // field that has a widget here, because that line is worded with the field's label.
        QString texto = A::kErroInclusao;
        QWidget* campo = e.field().isEmpty() ? nullptr : m_binder->widget(e.field());
        if (campo)
            texto += QStringLiteral("\n") + e.messageFor(m_binder->label(e.field()));
        Dialogos::erro(texto);
        if (campo)
            Formulario::focaCampo(campo);
        return false;
    } catch (const zk::Error& e) {
        Dialogos::erro(A::kErroInclusao + QStringLiteral("\n") + e.message());
        return false;
    }
    m_saindo = true;
    accept();
    return true;
}

// Leaves without saving. For a new measurement it first deletes the row that was created before
// the form opened; for an existing one it drops the edit and the stored row remains.
void TfrmPGRAvaliacoes::cancela()
{
    if (m_inclusao) {
        try {
            A::elimina(m_dm.dbTolvane(), m_ghe, m_id);
        } catch (const zk::Error&) {
            // The placeholder stays listed; the operator may delete it there.
        }
    }
    if (m_ds->state() == zk::data::DataSet::State::Edit)
        m_ds->cancel();
    // The base version is called directly, so the refusal in the override of reject does not apply
    // to a deliberate cancel.
    m_saindo = true;
    QDialog::reject();
}

// Qt calls reject for Esc and for the window's close button, so both are covered here. While the
// row is in edit the operator is told so and taken back to the first tab and the first field, and
// must choose to save or cancel.
void TfrmPGRAvaliacoes::reject()
{
    if (!m_saindo && m_ds->state() == zk::data::DataSet::State::Edit) {
        Dialogos::erro(A::kEdicaoPendente);
        pcAbas->setCurrentIndex(0);
        edtLocal->setFocus();
        return;
    }
    QDialog::reject();
}

// Builds the dialog, loads the measurements and the destination sectors, and then fills the GHE
// box for the first sector. Both combos and bbOk must exist before carregaGHEs is called, since it
// ends by setting the state of the button.
TfrmPGRAvaliacaoTrocaSetor::TfrmPGRAvaliacaoTrocaSetor(
    TDMBase& dm, const PGR::GHE& origem, const QString& setorOrigem, const QString& gheOrigem, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
    , m_origem(origem)
    , m_setorOrigem(setorOrigem)
    , m_gheOrigem(gheOrigem)
{
    setObjectName(QStringLiteral("TfrmPGRAvaliacaoTrocaSetor"));
    setWindowTitle(QStringLiteral("Avaliações - Troca de Setor"));
    auto* v = new QVBoxLayout(this);
    auto* area = new QWidget(this);
    // A plain FormBuilder serves here because these widgets are not tied to the columns of a row;
    // the lambda shows its messages in the usual error box.
    zk::grid::FormBuilder f(area, 1, [](const QString& m) { Dialogos::erro(m); });
    const auto valor = [&](const char* nome, const QString& texto, const QString& rotulo) {
        auto* l = new QLabel(texto, area);
        l->setObjectName(QString::fromLatin1(nome));
        f.add(l, rotulo);
    };
    valor("lSetorOrigem", setorOrigem, QStringLiteral("Setor Origem"));
    valor("lGHEOrigem", gheOrigem, QStringLiteral("GHE Origem"));
    dbgAvaliacoes = new QTableWidget(0, 3, area);
    dbgAvaliacoes->setObjectName(QStringLiteral("dbgAvaliacoes"));
    dbgAvaliacoes->setHorizontalHeaderLabels(
        { QStringLiteral("Sel"), QStringLiteral("Cód. Avaliação"), QStringLiteral("Local Avaliado") });
    // This stops text editing but not ticking: the check boxes depend on the item flag
    // ItemIsUserCheckable set further down.
    dbgAvaliacoes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgAvaliacoes->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgAvaliacoes->verticalHeader()->hide();
    dbgAvaliacoes->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    dbgAvaliacoes->horizontalHeader()->setStretchLastSection(true);
    dbgAvaliacoes->setMinimumSize(560, 220);
    f.add(dbgAvaliacoes, QStringLiteral("Avaliações"));
    cbSetorDestino = new QComboBox(area);
    cbSetorDestino->setObjectName(QStringLiteral("cbSetorDestino"));
    cbSetorDestino->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    f.add(cbSetorDestino, QStringLiteral("Setor Destino"));
    cbGHEDestino = new QComboBox(area);
    cbGHEDestino->setObjectName(QStringLiteral("cbGHEDestino"));
    cbGHEDestino->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    f.add(cbGHEDestino, QStringLiteral("GHE Destino"));
    v->addWidget(area, 1);
    auto* barra = new QHBoxLayout;
    barra->addStretch();
    bbOk = botaoBarra(this, barra, "bbOk", QStringLiteral("&Ok"));
    auto* bbCancela = botaoBarra(this, barra, "bbCancela", QStringLiteral("&Cancela"));
    v->addLayout(barra);
    connect(bbOk, &QPushButton::clicked, this, &TfrmPGRAvaliacaoTrocaSetor::ok);
    connect(bbCancela, &QPushButton::clicked, this, &QDialog::reject);

    QList<A::Destino> setores;
    Dialogos::protege([&] {
        auto& c = m_dm.dbTolvane();
        m_avaliacoes = A::lista(c, m_origem);
        // Sorting must come before the table is filled: ok() takes the id for table row i from
        // m_avaliacoes.at(i). Sorting either one later, for instance by enabling sorting in the
        // table, would move the wrong measurements.
        std::sort(m_avaliacoes.begin(), m_avaliacoes.end(),
            [](const A::Linha& a, const A::Linha& b) { return Geral::MenorTexto(a.local, b.local); });
        setores = A::setoresDestino(c, m_origem.revisao.idCliente, m_origem.idSetor);
    });
    dbgAvaliacoes->setRowCount(int(m_avaliacoes.size()));
    for (int i = 0; i < m_avaliacoes.size(); ++i) {
        auto* sel = new QTableWidgetItem;
        sel->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        // An explicit state is needed even for an unticked row, because an item without one is
        // drawn with no check box.
        sel->setCheckState(Qt::Unchecked);
        dbgAvaliacoes->setItem(i, 0, sel);
        dbgAvaliacoes->setItem(i, 1, new QTableWidgetItem(QString::number(m_avaliacoes.at(i).id)));
        dbgAvaliacoes->setItem(i, 2, new QTableWidgetItem(m_avaliacoes.at(i).local));
    }
    for (const A::Destino& s : setores)
        cbSetorDestino->addItem(s.texto, s.codigo);
    // Connected after the sectors are added, because the first addItem selects index 0 and would
    // already start a GHE lookup. The direct call below does that first load once, and also covers
    // an empty sector list, for which no signal comes.
    connect(cbSetorDestino, &QComboBox::currentIndexChanged, this, &TfrmPGRAvaliacaoTrocaSetor::carregaGHEs);
    connect(cbGHEDestino, &QComboBox::currentIndexChanged, this, &TfrmPGRAvaliacaoTrocaSetor::habilitaOk);
    carregaGHEs();
    NavegacaoTeclas::instala(this);
    Geral::CriaFundo(this);
}

// Reloads the GHE box whenever the sector changes. It is emptied first, so a GHE of the previous
// sector cannot remain selected; if the lookup brings nothing, the box stays empty.
void TfrmPGRAvaliacaoTrocaSetor::carregaGHEs()
{
    cbGHEDestino->clear();
    if (cbSetorDestino->currentIndex() >= 0) {
        QList<A::Destino> ghes;
        Dialogos::protege(
            [&] { ghes = A::ghesDestino(m_dm.dbTolvane(), m_origem.revisao, cbSetorDestino->currentData().toInt()); });
        for (const A::Destino& g : ghes)
            cbGHEDestino->addItem(g.texto, g.codigo);
    }
    // Called directly because clearing an already empty box and adding nothing emits no signal,
    // and the button would then keep its former state.
    habilitaOk();
}

void TfrmPGRAvaliacaoTrocaSetor::habilitaOk()
{
    // An empty destination box has no number to move to.
    bbOk->setEnabled(cbSetorDestino->currentIndex() >= 0 && cbGHEDestino->currentIndex() >= 0);
}

// Collects the ticked ids, has the move validated, asks for confirmation and then moves them. The
// test of both boxes is repeated because this method is public and can be called without the
// button.
void TfrmPGRAvaliacaoTrocaSetor::ok()
{
    if (cbSetorDestino->currentIndex() < 0 || cbGHEDestino->currentIndex() < 0)
        return;
    QList<int> ids;
    for (int i = 0; i < m_avaliacoes.size(); ++i)
        if (dbgAvaliacoes->item(i, 0)->checkState() == Qt::Checked)
            ids << m_avaliacoes.at(i).id;
    // The destination always keeps the origin's revision; just the sector and the GHE change.
    // Choosing the sector with code 7 and the GHE with code 3 gives the origin's revision with 7
    // and 3.
    const PGR::GHE destino { m_origem.revisao, cbSetorDestino->currentData().toInt(),
        cbGHEDestino->currentData().toInt() };
    auto& c = m_dm.dbTolvane();
    try {
        // Validated before the question, so the operator is not asked to confirm a move that would
        // be refused. On an error the dialog stays open and the ticks and choices can be changed.
        A::validaMove(c, m_origem, destino, ids);
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
        return;
    }
    const QString pergunta
        = A::perguntaMove(m_setorOrigem, m_gheOrigem, cbSetorDestino->currentText(), cbGHEDestino->currentText());
    if (Dialogos::confirma(pergunta)) {
        try {
            A::move(c, m_origem, destino, ids);
        } catch (const zk::Error& e) {
            Dialogos::erro(
                QStringLiteral("Não foi possível remanejar as avaliações; nenhuma foi alterada.\n") + e.message());
        }
    }
    accept();
}

// Common body of the three reference windows. An empty painel leaves out the bold heading, and an
// empty abas gives a single page; otherwise there is one tab per name, each with the same notice.
TfrmConsultaTabelaMedicao::TfrmConsultaTabelaMedicao(
    const QString& nome, const QString& titulo, const QString& painel, const QStringList& abas, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(nome);
    setWindowTitle(titulo);
    setMinimumSize(520, 280);
    auto* v = new QVBoxLayout(this);
    if (!painel.isEmpty())
        v->addWidget(rotuloNegrito(painel, this));
    const QString aviso
        = QStringLiteral("A tabela de referência não está disponível nesta versão.\nConsulte a norma vigente.");
    const auto pagina = [&](QWidget* pai) {
        auto* l = new QLabel(aviso, pai);
        // With tabs this name is repeated, four times in the heat window, so findChild returns
        // just one of the labels and findChildren is needed to reach them all.
        l->setObjectName(QStringLiteral("lIndisponivel"));
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
        return l;
    };
    if (abas.isEmpty()) {
        v->addWidget(pagina(this), 1);
    } else {
        auto* t = new QTabWidget(this);
        t->setObjectName(QStringLiteral("pcTabelas"));
        for (const QString& a : abas) {
            auto* p = new QWidget(t);
            (new QVBoxLayout(p))->addWidget(pagina(p));
            t->addTab(p, a);
        }
        v->addWidget(t, 1);
    }
    auto* barra = new QHBoxLayout;
    barra->addStretch();
    auto* fecha = botaoBarra(this, barra, "bbFecha", QStringLiteral("&Fecha"));
    v->addLayout(barra);
    connect(fecha, &QPushButton::clicked, this, &QDialog::accept);
    NavegacaoTeclas::instala(this);
    Geral::CriaFundo(this);
}

// Passes an empty heading and no tab names, so the base class shows the notice directly in the
// window.
TfrmRuidoConsulta::TfrmRuidoConsulta(QWidget* parent)
    : TfrmConsultaTabelaMedicao(
        QStringLiteral("TfrmRuidoConsulta"), QStringLiteral("Consulta Tabela de Ruído"), {}, {}, parent)
{
}

TfrmIluminanciaConsulta::TfrmIluminanciaConsulta(QWidget* parent)
    : TfrmConsultaTabelaMedicao(
        QStringLiteral("TfrmIluminanciaConsulta"), QStringLiteral("Consulta Tabela de Iluminância"), {}, {}, parent)
{
}

// The one window of the three with a heading and tabs: the four names give four pages with the
// same notice.
TfrmTemperaturaConsulta::TfrmTemperaturaConsulta(QWidget* parent)
    : TfrmConsultaTabelaMedicao(QStringLiteral("TfrmTemperaturaConsulta"),
        QStringLiteral("Consulta Tabelas de Temperatura"), QStringLiteral("EXPOSIÇÃO AO CALOR - IBUTG"),
        { QStringLiteral("Tabela 1"), QStringLiteral("Tabela 2"), QStringLiteral("Tabela 3"),
            QStringLiteral("Fórmula para Cálculo") },
        parent)
{
}
