/*
 * Turns the stored codes of a medical record into one row of words, flags and numbers for the
 * printed templates. Rule tables pair a stored column and its code with a printed field and its
 * words; Montador reads the record and writes the row, cutting texts to the width of their field.
 * ProcessaTabelaTemporaria applies the tables first, then the answers with more than two outcomes,
 * the measurements, the certificate's observation and the date parts. camposRelatorio walks the
 * same tables to name the columns, so the two must stay in step.
 */
#include "printing/TabelaTemporaria.h"

#include "medical_record/TiposFicha.h"

#include <QHash>

#include <initializer_list>

namespace ImpressaoFicha {

namespace {

// A text copied along with a positive answer, from the record's `coluna` to the row's `campo`. The
// order is source first, the reverse of Regra.
struct Detalhe {
    const char* coluna;
    const char* campo;
};

// A two-answer rule: the column equal to the code gives the positive word and
// the details; anything else the negative word.
struct Regra {
    // Printed field first, stored column second. Both are plain texts, so swapping them compiles
    // and merely gives wrong answers.
    const char* campo;
    const char* coluna;
    const char* codigo;
    const char* sim;
    const char* nao;
    // Empty when the answer has no description to print.
    std::initializer_list<Detalhe> detalhes;
};

// The code and words shared by most rules. "Nega" is the negative of the history questions and
// "Não" that of the examination findings, so the choice between them decides what is printed.
constexpr const char* S = "S";
constexpr const char* Sim = "Sim";
constexpr const char* Nega = "Nega";
constexpr const char* Nao = "Não";

// "+DESC": the column's _DESC into the field's _DESC.
#define ZK_DESC(col, campo)                                                                                            \
    Detalhe                                                                                                            \
    {                                                                                                                  \
        col "_DESC", campo "_DESC"                                                                                     \
    }

// Example from the first rule: ANA_AUXILIO_DOENCA holding "S" gives ANA_AUXILIO "Sim" and copies
// ANA_AUXILIO_DOENCA_DESC into ANA_AUXILIO_DESC. Another code, or an empty column, gives "Nega"
// and leaves ANA_AUXILIO_DESC out of the row. Where the description's name does not follow the
// _DESC pattern on both sides, the pair is written out in full.
const Regra kRegrasSimNega[] = {
    { "ANA_AUXILIO", "ANA_AUXILIO_DOENCA", S, Sim, Nega, { ZK_DESC("ANA_AUXILIO_DOENCA", "ANA_AUXILIO") } },
    { "ANA_ESTEVE_INTERNADO", "ANA_ESTEVE_INTERNADO", S, Sim, Nega,
        { ZK_DESC("ANA_ESTEVE_INTERNADO", "ANA_ESTEVE_INTERNADO") } },
    { "ANA_USOU_MEDICAMENTOS", "ANA_USA_MEDICAMENTOS", S, Sim, Nega,
        { { "ANA_USA_MEDICAMENTOS_QUAIS", "ANA_USOU_MEDICAMENTOS_DESC" } } },
    { "ANA_UTILIZOU_ENTORPECENTE", "ANA_ENTORPECENTE", S, Sim, Nega,
        { { "ANA_ENTORPECENTE_DESC", "ANA_UTILIZOU_ENT_DESC" } } },
    { "ANA_PRATICA_EXERC", "ANA_PRATICA_EXERCICIOS", S, Sim, Nega,
        { { "ANA_PRATICA_EXERCICIOS_QUAIS", "ANA_PRATICA_EXE_DESC" } } },
    { "ANA_FEZ_TRATAMENTO", "ANA_ALGUM_TRAT_MED_RECENTE", S, Sim, Nega,
        { { "ANA_ALGUM_TRAT_MED_RECENTE_QUAL", "ANA_FEZ_TRAT_DESC" } } },
    { "AFA_CARDIOPATIA", "AFAM_CARDIOPATIA", S, Sim, Nega, { ZK_DESC("AFAM_CARDIOPATIA", "AFA_CARDIOPATIA") } },
    { "AFA_DIABETES", "AFAM_DIABETES", S, Sim, Nega, {} },
    { "AFA_ALERGIAS", "AFAM_ALERGIAS", S, Sim, Nega, {} },
    { "AFA_AVC_DERRAME", "AFAM_AVC_DERRAME", S, Sim, Nega, {} },
    { "AFA_CONVULSOES", "AFAM_CONVULSOES", S, Sim, Nega, {} },
    { "AFA_DOENCA_REUMATICA", "AFAM_DOENCA_REUMATICA", S, Sim, Nega, {} },
    { "AFA_CANCER", "AFAM_CANCER", S, Sim, Nega, {} },
    { "AFA_ALCOOLISMO", "AFAM_ALCOOLISMO", S, Sim, Nega, {} },
    { "AFA_HIPERTENSAO", "AFAM_HIPERTENSAO", S, Sim, Nega, {} },
    { "AFA_OUTROS", "AFAM_OUTROS", S, Sim, Nega, { ZK_DESC("AFAM_OUTROS", "AFA_OUTROS") } },
    { "APE_CARDIOPATIAS", "APESS_CARDIOPATIAS", S, Sim, Nega, { ZK_DESC("APESS_CARDIOPATIAS", "APE_CARDIOPATIAS") } },
    { "APE_HIPERTENSAO", "APESS_HIPERTENSAO", S, Sim, Nega, { ZK_DESC("APESS_HIPERTENSAO", "APE_HIPERTENSAO") } },
    { "APE_DIABETES", "APESS_DIABETES", S, Sim, Nega, { ZK_DESC("APESS_DIABETES", "APE_DIABETES") } },
    { "APE_ALERGIAS", "APESS_ALERGIAS", S, Sim, Nega, { ZK_DESC("APESS_ALERGIAS", "APE_ALERGIAS") } },
    { "APE_DERMATOSES", "APESS_DERMATOSES", S, Sim, Nega, { ZK_DESC("APESS_DERMATOSES", "APE_DERMATOSES") } },
    { "APE_DORT", "APESS_DORT", S, Sim, Nega, { ZK_DESC("APESS_DORT", "APE_DORT") } },
    { "APE_HORMONAIS", "APESS_HORMONAIS", S, Sim, Nega, { ZK_DESC("APESS_HORMONAIS", "APE_HORMONAIS") } },
    { "APE_HEMORROIDAS", "APESS_HEMORROIDAS", S, Sim, Nega, { ZK_DESC("APESS_HEMORROIDAS", "APE_HEMORROIDAS") } },
    { "APE_PULMONARES", "APESS_PULMONARES", S, Sim, Nega, { ZK_DESC("APESS_PULMONARES", "APE_PULMONARES") } },
    { "APE_HIPERURICEMIAS", "APESS_HIPERURICEMIAS", S, Sim, Nega,
        { ZK_DESC("APESS_HIPERURICEMIAS", "APE_HIPERURICEMIAS") } },
    { "APE_BRONQUITE", "APESS_BRONQUITE_ASMATICA", S, Sim, Nega,
        { ZK_DESC("APESS_BRONQUITE_ASMATICA", "APE_BRONQUITE") } },
    { "APE_REUMATICAS", "APESS_REUMATICA", S, Sim, Nega, { ZK_DESC("APESS_REUMATICA", "APE_REUMATICAS") } },
    { "APE_VCI", "AP_VIROSES_EXANTEMATICAS", S, Sim, Nega, { ZK_DESC("AP_VIROSES_EXANTEMATICAS", "APE_VCI") } },
    { "APE_TRAUMATISMOS", "OU_TEVE_TRAUMATISMO", S, Sim, Nega,
        { { "OU_TEVE_TRAUMATISMO_LOCAL", "APE_TRAUMATISMOS_LOCAL" },
            { "OU_TEVE_TRAUMATISMO_TEMPO", "APE_TRAUMATISMOS_TEMPO" } } },
    { "APE_FEZ_CIRURGIAS", "OU_CIRURGIAS", S, Sim, Nega,
        { { "OU_CIRURGIAS_QUAL", "APE_FEZ_CIRURGIAS_QUAL" }, { "OU_CIRURGIAS_TEMPO", "APE_FEZ_CIRURGIAS_TEMPO" } } },
    { "APE_ACIDENTE_DE_TRABALHO", "OU_ACIDENTE_DE_TRABALHO", S, Sim, Nega,
        { { "OU_ACIDENTE_DE_TRABALHO_TEMPO", "APE_ACIDENTE_DE_TRAB_TEMPO" },
            { "OU_ACIDENTE_DE_TRABALHO_LOCAL", "APE_ACIDENTE_DE_TRAB_LESOES" } } },
};

// Applied only when the work accident above is positive.
const Regra kRegraSequelas = { "APE_ACIDENTE_SEQUELAS", "APESS_ACIDENTE_SEQUELAS", S, Sim, Nao,
    { { "APESS_ACIDENTE_SEQUELAS_DESC", "APE_ACIDENTE_SEQ_DESC" } } };

// For a finding whose column and field share one name: "EXF_MICOSES" reads EXF_MICOSES and, when
// positive, EXF_MICOSES_DESC. The argument must be a string literal, because the suffix is joined
// to it at compile time.
#define ZK_MESMO(nome)                                                                                                 \
    Regra                                                                                                              \
    {                                                                                                                  \
        nome, nome, S, Sim, Nao,                                                                                       \
        {                                                                                                              \
            ZK_DESC(nome, nome)                                                                                        \
        }                                                                                                              \
    }

// Examination findings. The rules at the end have a code other than S for the finding that is
// printed as the positive word: "H" gives "Hipocoradas", and anything else, an empty column
// included, gives "Normocoradas".
const Regra kRegrasSimNao[] = {
    { "EXF_LESOES", "EXF_LESOES_DE_PELE", S, Sim, Nao, { ZK_DESC("EXF_LESOES_DE_PELE", "EXF_LESOES") } },
    ZK_MESMO("EXF_DEFORMIDADES"),
    ZK_MESMO("EXF_CALOSIDADES"),
    ZK_MESMO("EXF_MICOSES"),
    ZK_MESMO("AC_EDEMAS"),
    ZK_MESMO("AC_SOPROS"),
    ZK_MESMO("AR_RINITE"),
    ZK_MESMO("AR_RONCOS_SIBILOS"),
    ZK_MESMO("AGU_LITIASE"),
    ZK_MESMO("SN_REFLEXOS"),
    ZK_MESMO("SN_TREMORES"),
    ZK_MESMO("SN_NEUROPATIAS"),
    ZK_MESMO("SE_OUTROS"),
    ZK_MESMO("AO_DEFORMIDADES"),
    ZK_MESMO("AO_ARTROPATIAS"),
    ZK_MESMO("AO_VICIOS_DE_MARCHA"),
    ZK_MESMO("AO_EDEMAS"),
    ZK_MESMO("AO_DORES"),
    ZK_MESMO("AO_CREPITACOES"),
    { "AC_ARRITMIAS", "AC_ARRITIMIAS", S, Sim, Nao, { ZK_DESC("AC_ARRITIMIAS", "AC_ARRITMIAS") } },
    { "AR_TOSSE", "AR_TOSSES", S, Sim, Nao, { ZK_DESC("AR_TOSSES", "AR_TOSSE") } },
    { "APDA_CICATRIZES", "ADA_CICATRIZES", S, Sim, Nao, { ZK_DESC("ADA_CICATRIZES", "APDA_CICATRIZES") } },
    { "APDA_ABDOMEN_DOLOROSO", "ADA_ABDOMEN_DOLOROSO", S, Sim, Nao,
        { { "ADA_ABDOMEN_DOLOROSO_LOCAL", "APDA_ABDOMEN_DOLOROSO_DESC" } } },
    { "AO_PERDA_DE_FORCA", "AO_PERDA_DE_FORCA_MUSCULAR", S, Sim, Nao,
        { ZK_DESC("AO_PERDA_DE_FORCA_MUSCULAR", "AO_PERDA_DE_FORCA") } },
    { "AO_LIMITACAO", "AO_LIMITACAO_MOV", S, Sim, Nao, { ZK_DESC("AO_LIMITACAO_MOV", "AO_LIMITACAO") } },
    { "AR_ESTERTORES", "AR_ESTERTORES", S, Sim, Nao, {} },
    { "AGU_VARICOCELE", "AGU_VARICOCELE", S, Sim, Nao, {} },
    { "AO_SINAIS_IRRITATIVOS", "AO_SINAIS_IRRITATIVOS", S, Sim, Nao, {} },
    // Rules with their own code and words.
    { "ANA_ACUIDADE_VISUAL", "ANA_ACUIDADE_VISUAL", "A", "Alterada", "Normal",
        { { "ANA_ACUIDADE_VISUAL_DESCRICAO", "ANA_ACUIDADE_VISUAL_DESC" } } },
    { "EXF_QUALIDADE_DA_VOZ", "EXF_QUALIDADE_DA_VOZ", "A", "Alterada", "Normal", {} },
    { "EXF_MUCOSAS", "EXF_MUCOSAS_NORMOCORADAS_HIPOCO", "H", "Hipocoradas", "Normocoradas", {} },
    { "EXF_GANGLIOS", "EXF_GANGLIOS", "P", "Presentes", "Ausentes", { ZK_DESC("EXF_GANGLIOS", "EXF_GANGLIOS") } },
    { "EXF_QUALIDADE_AUDICAO", "EXF_COMUNICACAO", "N", "Não satisfatória", "Satisfatória",
        { { "EXF_COMUNICACAO_DESC", "EXF_QUALIDADE_AUDICAO_DESC" } } },
    { "AR_RESPIRACAO_TIPO", "AR_RESPIRACAO", "D", "Dispneico", "Eupneico",
        { { "AR_RESPIRACAO_DESC", "AR_RESPIRACAO_DESC" } } },
    { "SN_COORDENACAO", "SN_COORDENACAO_MOTORA", "A", "Alterada", "Normal",
        { { "SN_COORDENACAO_MOTORA_DESC", "SN_COORDENACAO_DESC" } } },
    { "SE_TIREOIDE", "SE_TIREOIDE", "A", "Alterada", "Normal", { ZK_DESC("SE_TIREOIDE", "SE_TIREOIDE") } },
};

// Female-only rules.
const Regra kRegrasFeminino[] = {
    { "ANA_ABORTO", "ANA_ABORTO", S, Sim, Nega, { ZK_DESC("ANA_ABORTO", "ANA_ABORTO") } },
    { "ANA_METODOS", "ANA_METODOS_CONTRACEPTIVOS", S, Sim, Nega,
        { ZK_DESC("ANA_METODOS_CONTRACEPTIVOS", "ANA_METODOS") } },
};

#undef ZK_MESMO
#undef ZK_DESC

// The sixteen symptoms: column, field stem.
const std::pair<const char*, const char*> kSintomas[] = {
    { "SIN_DESMAIOS", "APE_DESMAIOS" },
    { "SIN_CONVULSOES", "APE_CONVULSOES" },
    { "SIN_LOMBALGIAS", "APE_LOMBALGIAS" },
    { "SIN_CEFALEIAS", "APE_CEFALEIAS" },
    { "SIN_TONTURAS", "APE_TONTURAS" },
    { "SIN_FORMIGAMENTOS_MMSS", "APE_FORMIGAMENTOS_MMSS" },
    { "SIN_FORMIGAMENTOS_MMII", "APE_FORMIGAMENTOS_MMII" },
    { "SIN_INSONIA", "APE_INSONIA" },
    { "SIN_DORES_ARTICULARES", "APE_DORES" },
    { "SIN_OTALGIAS", "APE_OTALGIAS" },
    { "SIN_EDEMAS", "APE_EDEMAS" },
    { "SIN_QUEIMACAO", "APE_QUEIMACAO" },
    { "SIN_FALTA_DE_AR", "APE_FALTA_DE_AR" },
    { "SIN_MANCHAS", "APE_MANCHAS" },
    { "SIN_OBSTIPACAO", "APE_OBSTIPACAO" },
    { "SIN_DIARREIA", "APE_DIARREIA" },
};

// Plain copies of step 6 (memo fields are never cut).
const std::pair<const char*, const char*> kMemos[] = {
    { "MEMO_FISICO", "MEMO_EXAME_FISICO" },
    { "MEMO_CIRCULATORIO", "MEMO_APARELHO_CIRCULATORIO" },
    { "MEMO_RESPIRATORIO", "MEMO_APARELHO_RESPIRATORIO" },
    { "MEMO_DIGESTIVO", "MEMO_APARELHO_DIGESTIVO_ABDOMEN" },
    { "MEMO_GENITO", "MEMO_APARELHO_GENITO_URINARIO" },
    { "MEMO_NERVOSO", "MEMO_SISTEMA_NERVOSO" },
    { "MEMO_ENDOCRINO", "MEMO_SISTEMA_ENDOCRINO" },
    { "MEMO_OSTEO", "MEMO_APARELHO_OSTEOMIOLAGMENTAR" },
};

// Decodes as UTF-8 because some of the words carry accents; read as Latin-1, "Não" would come out
// as four wrong characters.
QString q(const char* s)
{
    return QString::fromUtf8(s);
}

// Width of a text field: details 50, answers 15, the exceptions by name.
int largura(const QString& campo)
{
    // Looked up before the suffixes, so an entry here wins: APE_FUNCAO_TEMPO is 25 wide although
    // _TEMPO would give 50. A word longer than its field is cut without notice, so a new one may
    // need an entry: "Não satisfatória" has 16 characters, and at the usual 15 it would lose its
    // last letter.
    static const QHash<QString, int> especiais = {
        { QStringLiteral("EXF_QUALIDADE_AUDICAO"), 16 },
        { QStringLiteral("AC_PA"), 20 },
        { QStringLiteral("AR_RESPIRACAO_TIPO"), 20 },
        { QStringLiteral("AC_BULHAS"), 20 },
        { QStringLiteral("APE_HORMONAIS"), 20 },
        { QStringLiteral("APE_TRAUMATISMOS_LOCAL"), 15 },
        { QStringLiteral("ANA_FUMANTE_QTD"), 15 },
        { QStringLiteral("AC_VARIZES_TIPO"), 15 },
        { QStringLiteral("APDA_HERNIA_TIPO"), 15 },
        { QStringLiteral("ANA_BEBIDA_ALCOOLICA_TIPO"), 30 },
        { QStringLiteral("APE_FUNCAO"), 25 },
        { QStringLiteral("APE_FUNCAO_TEMPO"), 25 },
        { QStringLiteral("PROFISSIONAL"), 40 },
        { QStringLiteral("LOCAL"), 40 },
        { QStringLiteral("PERIODICIDADE"), 40 },
        { QStringLiteral("SEXO"), 1 },
        { QStringLiteral("ANA_HOBBIES"), 50 },
        { QStringLiteral("APE_OUTRAS_DOENCAS"), 50 },
        { QStringLiteral("APE_EMPRESA"), 50 },
        { QStringLiteral("AR_MURMURIO_LOCAL"), 50 },
    };
    const auto it = especiais.constFind(campo);
    if (it != especiais.cend())
        return it.value();
    // Fields that carry free text by their suffix. A description named otherwise, such as
    // AR_MURMURIO_LOCAL, gets its 50 from the table above instead.
    for (const char* fim : { "_DESC", "_QUAL", "_TEMPO", "_LESOES" })
        if (campo.endsWith(QLatin1String(fim)))
            return 50;
    return 15;
}

class Montador {
public:
    // Keeps a reference to the record, which must therefore outlive the builder.
    explicit Montador(const Linha& ficha)
        : m_f(ficha)
    {
    }

    // Reads from the record, not from the row being built. Several names, AC_PA among them, are
    // both a stored code and a printed word, and the code stays readable after the word is put.
    QString col(const char* c) const { return texto(m_f, q(c)); }
    // For short texts: cuts to the field's width, and a second put to the same field replaces the
    // first.
    void put(const QString& campo, const QString& valor) { m_r.insert(campo, valor.left(largura(campo))); }
    void put(const char* campo, const QString& valor) { put(q(campo), valor); }
    // For numbers, dates, flags and long texts: stores the value whole, with no width applied.
    void set(const char* campo, const QVariant& v) { m_r.insert(q(campo), v); }

    // Returns whether the answer was positive.
    bool aplica(const Regra& r)
    {
        // An exact comparison, so an unknown or empty code counts as negative. The word is written
        // either way.
        const bool positivo = col(r.coluna) == q(r.codigo);
        put(r.campo, q(positivo ? r.sim : r.nao));
        // On a negative answer the details are not written at all, so a description left in the
        // record from an earlier answer does not get printed.
        if (positivo)
            for (const Detalhe& d : r.detalhes)
                put(d.campo, col(d.coluna));
        return positivo;
    }

    // Gives direct access for field names put together at run time, as the symptoms need.
    Linha& linha() { return m_r; }

private:
    const Linha& m_f;
    Linha m_r;
};

// Two blanks before, between and after the messages; trimmed.
QString juntaMensagens(const QStringList& mensagens)
{
    QString s = QStringLiteral("  ");
    // The count is fixed at 14: value(i) gives an empty text past the end of the list, and
    // messages beyond the fourteenth are ignored. An empty message in the middle still adds its
    // two blanks, so "A", "" and "B" give "A    B" with four blanks between them, while those at
    // both ends are trimmed away.
    for (int i = 0; i < 14; ++i)
        s += mensagens.value(i) + QStringLiteral("  ");
    return s.trimmed();
}

} // namespace

const QStringList& itensMensagemAltura()
{
    // The position is the code: ValoresEditor's mensagemAltura indexes this list, and entry 0
    // means no message. Inserting or reordering entries changes what an existing number prints.
    static const QStringList itens = { QStringLiteral("Não mostrar Mensagem"),
        QStringLiteral("Apto para trabalhar em Altura"),
        QStringLiteral("Apto para trabalhar em Altura e Espaço Confinado"),
        QStringLiteral("Apto para trabalhar em Espaço Confinado"), QStringLiteral("Inapto para trabalho em altura") };
    return itens;
}

// Builds the row from the context alone, without touching the database. A field whose condition is
// not met is mostly left out of the row, not set to a blank: a male record has no ANA_GESTACAO,
// and a negative answer has no description. Code reading the row has to allow for missing keys.
Linha ProcessaTabelaTemporaria(const Contexto& ctx)
{
    const Linha& f = ctx.ficha;
    Montador m(f);
    const QString sexo = texto(ctx.empregado, QStringLiteral("SEXO"));

    // Identification.
    m.put("SEXO", sexo);
    // A dismissal exam has no next periodic exam, so the date goes in as an invalid one.
    if (texto(f, QStringLiteral("TIPO_EXAME")) != TiposFicha::kDemissional)
        m.set("PROXIMO_PERIODICO", data(f, QStringLiteral("DATA_RETORNO")));
    else
        m.set("PROXIMO_PERIODICO", QDate());

    // Two-answer rules.
    for (const Regra& r : kRegrasSimNega)
        if (m.aplica(r) && q(r.campo) == QLatin1String("APE_ACIDENTE_DE_TRABALHO"))
            m.aplica(kRegraSequelas);
    // Unlike the loop above, no rule here depends on the result of another.
    for (const Regra& r : kRegrasSimNao)
        m.aplica(r);

    // Multi-answer rules.
    const QString fumante = m.col("ANA_FUMANTE");
    // The quantity is written in both branches, so the key is present for non-smokers too, as an
    // empty text. For a smoker, a quantity other than 1 or 2 is also empty.
    if (fumante == QLatin1String("S")) {
        m.put("ANA_FUMANTE", QStringLiteral("Sim"));
        const QString qtd = m.col("ANA_FUMANTE_QTD");
        m.put("ANA_FUMANTE_QTD",
            qtd == QLatin1String("1")       ? QStringLiteral("- de 1 maço")
                : qtd == QLatin1String("2") ? QStringLiteral("+ de 1 maço")
                                            : QString());
    } else {
        m.put("ANA_FUMANTE", QStringLiteral("Nega"));
        m.put("ANA_FUMANTE_QTD", QString());
    }
    const QString bebida = m.col("ANA_BEBIDA_ALCOOLICA");
    // Two codes mean yes, and the kind tells them apart: "D" gives "Sim" with "Diariamente". With
    // "Nega" the kind is left out.
    if (bebida == QLatin1String("E") || bebida == QLatin1String("D")) {
        m.put("ANA_BEBIDA_ALCOOLICA", QStringLiteral("Sim"));
        m.put("ANA_BEBIDA_ALCOOLICA_TIPO",
            bebida == QLatin1String("E") ? QStringLiteral("Eventualmente") : QStringLiteral("Diariamente"));
    } else {
        m.put("ANA_BEBIDA_ALCOOLICA", QStringLiteral("Nega"));
    }
    const QString varizes = m.col("APESS_VARIZES");
    // Here the kind is itself the answer: "F" prints "Finas" in APE_VARIZES. AC_VARIZES below uses
    // the same codes but prints "Sim" and puts the kind in AC_VARIZES_TIPO.
    if (varizes == QLatin1String("F") || varizes == QLatin1String("G")) {
        m.put("APE_VARIZES", varizes == QLatin1String("F") ? QStringLiteral("Finas") : QStringLiteral("Grossas"));
        m.put("APE_VARIZES_DESC", m.col("APESS_VARIZES_DESC"));
    } else {
        m.put("APE_VARIZES", QStringLiteral("Não"));
    }
    const QString acVarizes = m.col("AC_VARIZES");
    if (acVarizes == QLatin1String("F") || acVarizes == QLatin1String("G")) {
        m.put("AC_VARIZES", QStringLiteral("Sim"));
        m.put("AC_VARIZES_TIPO", acVarizes == QLatin1String("F") ? QStringLiteral("Finas") : QStringLiteral("Grossas"));
        m.put("AC_VARIZES_DESC", m.col("AC_VARIZES_DESC"));
    } else {
        m.put("AC_VARIZES", QStringLiteral("Não"));
    }
    const QString bulhas = m.col("AC_BULHAS");
    // Unknown and empty codes fall to the normal word. "E" is the raised and "O" the lowered
    // finding, as in AC_PA below.
    m.put("AC_BULHAS",
        bulhas == QLatin1String("O")       ? QStringLiteral("Hipofonéticas")
            : bulhas == QLatin1String("E") ? QStringLiteral("Hiperfonéticas")
                                           : QStringLiteral("Normofonéticas"));
    const QString pa = m.col("AC_PA");
    if (pa == QLatin1String("E") || pa == QLatin1String("O")) {
        m.put("AC_PA", pa == QLatin1String("E") ? QStringLiteral("Hipertenso") : QStringLiteral("Hipotenso"));
        m.put("AC_PA_DESC", m.col("AC_PA_DESC"));
    } else {
        m.put("AC_PA", QStringLiteral("Normotenso"));
    }
    const QString torax = m.col("AR_TORAX");
    m.put("AR_TORAX",
        torax == QLatin1String("A")       ? QStringLiteral("Assimétrico")
            : torax == QLatin1String("B") ? QStringLiteral("Abaulado")
            : torax == QLatin1String("E") ? QStringLiteral("Escavado")
                                          : QStringLiteral("Simétrico"));
    const QString murmurio = m.col("AR_MURMURIO_VESICULAR");
    // The place is copied only for the three altered findings; "Normal" has none.
    if (murmurio == QLatin1String("A") || murmurio == QLatin1String("D") || murmurio == QLatin1String("S")) {
        m.put("AR_MURMURIO",
            murmurio == QLatin1String("A")       ? QStringLiteral("Aumentado")
                : murmurio == QLatin1String("D") ? QStringLiteral("Diminuído")
                                                 : QStringLiteral("Ausente"));
        m.put("AR_MURMURIO_LOCAL", m.col("AR_MURMURIO_VESICULAR_LOCAL"));
    } else {
        m.put("AR_MURMURIO", QStringLiteral("Normal"));
    }
    const QString hernias = m.col("ADA_HERNIAS");
    if (hernias == QLatin1String("0")) {
        m.put("APDA_HERNIAS", QStringLiteral("Não"));
    } else if (hernias == QLatin1String("2")) {
        m.put("APDA_HERNIAS", QStringLiteral("Inguinal"));
        // The side is written only for an inguinal hernia; "U" gives "Unilateral" and any other
        // value "Bilateral".
        m.put("APDA_HERNIA_TIPO",
            m.col("ADA_HERNIAS_INGUINAL") == QLatin1String("U") ? QStringLiteral("Unilateral")
                                                                : QStringLiteral("Bilateral"));
    } else if (hernias == QLatin1String("3")) {
        m.put("APDA_HERNIAS", QStringLiteral("Incisional"));
    } else {
        m.put("APDA_HERNIAS", QStringLiteral("Umbilical"));
    }
    const QString infeccao = m.col("AGU_INFECCAO_URINARIA");
    // "Às vezes" counts as a finding as well, so it carries the description just as "Sim" does.
    if (infeccao == QLatin1String("S") || infeccao == QLatin1String("A")) {
        m.put("AGU_INFECCAO", infeccao == QLatin1String("S") ? QStringLiteral("Sim") : QStringLiteral("Às vezes"));
        m.put("AGU_INF_URIN_DESC", m.col("AGU_INFECAO_URINARIA_DESC"));
    } else {
        m.put("AGU_INFECCAO", QStringLiteral("Não"));
    }
    const QString psiquismo = m.col("SN_PSIQUISMO");
    m.put("SN_PSIQUISMO",
        psiquismo == QLatin1String("A")       ? QStringLiteral("Ansioso")
            : psiquismo == QLatin1String("I") ? QStringLiteral("Irritado")
            : psiquismo == QLatin1String("D") ? QStringLiteral("Deprimido")
                                              : QStringLiteral("Tranquilo"));

    // Symptom frequencies.
    for (const auto& [coluna, campo] : kSintomas) {
        const QString codigo = m.col(coluna);
        const QString base = q(campo);
        // Three flags per symptom, exactly one of them true. For SIN_EDEMAS "F", APE_EDEMAS and
        // APE_EDEMAS1 are false and APE_EDEMAS2 is true; an empty code sets the plain one. They go
        // in as booleans, so they bypass put.
        m.linha().insert(base, codigo != QLatin1String("A") && codigo != QLatin1String("F"));
        m.linha().insert(base + QLatin1Char('1'), codigo == QLatin1String("A"));
        m.linha().insert(base + QLatin1Char('2'), codigo == QLatin1String("F"));
    }
    for (const char* par : { "MANCHAS", "OBSTIPACAO" }) {
        // The key is joined as a std::string because `par` is a bare pointer. The temporary lives
        // until the end of the statement, long enough for col to convert it. These two are the
        // only symptoms with a description, copied when the code is A or F.
        const QString codigo = m.col(("SIN_" + std::string(par)).c_str());
        if (codigo == QLatin1String("A") || codigo == QLatin1String("F"))
            m.put(QStringLiteral("APE_%1_DESC").arg(q(par)), m.col(("SIN_" + std::string(par) + "_DESC").c_str()));
    }
    m.put("APE_OUTRAS_DOENCAS", m.col("APESS_OUTRAS_DOENCAS"));

    // Measurements and plain copies; an empty number is zero.
    m.set("ANA_PESO", f.value(QStringLiteral("ANA_PESO")).toDouble());
    m.set("ANA_ALTURA", f.value(QStringLiteral("ANA_ALTURA")).toDouble());
    m.set("ANA_PA1", inteiro(f, QStringLiteral("ANA_PRESSAO_X")));
    m.set("ANA_PA2", inteiro(f, QStringLiteral("ANA_PRESSAO_Y")));
    m.set("ANA_FC", inteiro(f, QStringLiteral("ANA_FREQUENCIA_CARDIACA")));
    m.put("ANA_HOBBIES", m.col("ANA_HOBBIES_ATIV_SOCIAIS_DESC"));
    m.put("APE_EMPRESA", m.col("ANA_ULTIMA_EMPRESA"));
    m.put("APE_FUNCAO", m.col("ANA_FUNCAO"));
    m.set("OBS_FINAIS", f.value(QStringLiteral("OBSERVACOES")).toString());
    // The pairs in kMemos run field first, then column, the opposite of kSintomas. The names in
    // the binding must follow that order.
    for (const auto& [campo, coluna] : kMemos)
        m.set(campo, f.value(q(coluna)).toString());
    m.put("LOCAL", m.col("LOCAL"));
    m.set("ID_FICHA", inteiro(f, QStringLiteral("ID_FICHA")));
    m.set("DATA_CONCLUSAO", data(f, QStringLiteral("DATA_CONCLUSAO")));

    // Female only.
    if (sexo == QLatin1String("F")) {
        // Inside this branch only, so these keys do not exist in the row when the sex is not F.
        m.set("ANA_GESTACAO", inteiro(f, QStringLiteral("ANA_GESTACAO")));
        m.set("ANA_PARTO_NORMAL", inteiro(f, QStringLiteral("ANA_PARTO_NORMAL")));
        m.set("ANA_CESAREANA", inteiro(f, QStringLiteral("ANA_CESAREANA")));
        for (const Regra& r : kRegrasFeminino)
            m.aplica(r);
        m.set("ANA_DUM", data(f, QStringLiteral("ANA_DUM")));
    }

    // Time in the former function.
    const int anos = inteiro(f, QStringLiteral("ANA_TEMPO_EXERCEU_ANOS"));
    const int meses = inteiro(f, QStringLiteral("ANA_TEMPO_EXERCEU_MESES"));
    QString tempo;
    // 2 years and 3 months give "2 ANO(S)  e 3 MESE(S)", and 3 months alone "3 MESE(S)". With
    // neither above zero the text is empty, yet the field is still written. Two-digit values stay
    // within its width of 25.
    if (anos > 0) {
        tempo = QString::number(anos) + QStringLiteral(" ANO(S) ");
        if (meses > 0)
            tempo += QStringLiteral(" e ") + QString::number(meses) + QStringLiteral(" MESE(S)");
    } else if (meses > 0) {
        tempo = QString::number(meses) + QStringLiteral(" MESE(S)");
    }
    m.put("APE_FUNCAO_TEMPO", tempo);

    // The certificate's observation.
    const ValoresEditor& ed = ctx.editor;
    const QString obsAso = f.value(QStringLiteral("OBSERVACAO_ASO")).toString();
    // One line per code, in the form "CID:code-description". Each ends in a line break, so what is
    // appended after the list starts on a new line.
    const auto listaCid = [&] {
        QString s;
        for (const CidFicha& c : ctx.cids)
            s += QStringLiteral("CID:") + c.codigo + QLatin1Char('-') + c.descricao + QLatin1Char('\n');
        return s;
    };
    // Both the clinic's parameter and the client's own flag must be on.
    const bool alimentos = inteiro(ctx.parametrosGerais, QStringLiteral("MOSTRAR_MENSAGEM_IND_ALIMEN")) > 0
        && inteiro(ctx.cliente, QStringLiteral("INDUSTRIA_ALIMENTICIA")) > 0;
    QString obs;
    if (alimentos) {
        // The food wording takes precedence: the height message and the editor's messages are not
        // used in this case. The CID list goes in only for an unfit employee; any other situation
        // prints the fit sentence.
        obs = ed.situacao == QLatin1String("I")
            ? QStringLiteral("Colaborador Inapto para manipulação de alimentos. ") + listaCid() + obsAso
            : QStringLiteral("Colaborador Apto para manipulação de alimentos.  ") + obsAso;
    } else if (ed.mensagemAltura <= 0 || ed.mensagemAltura >= itensMensagemAltura().size()) {
        // Reached for entry 0 and for a number outside the list, which also keeps the at() in the
        // next branch within range.
        obs = listaCid() + juntaMensagens(ed.mensagens) + obsAso;
    } else {
        // Entry 1 begins with "APTO PARA TRABALHAR EM ALTURA". The CID list is not printed in this
        // case.
        obs = (itensMensagemAltura().at(ed.mensagemAltura).toUpper() + QStringLiteral("  ")
                  + juntaMensagens(ed.mensagens))
                  .trimmed()
            + obsAso;
    }
    // Stored with set because the observation can run far past the width put would allow.
    m.set("OBS_ASO", obs);

    // Examiner and periodicity.
    m.put("PROFISSIONAL", ed.paraDemitidos ? texto(ctx.examinador, QStringLiteral("NOME")) : ed.medicoAtual);
    m.put("PERIODICIDADE", ed.periodicidade);

    // Fitness.
    m.set("APTO", ed.situacao == QLatin1String("A"));
    m.set("INAPTO", ed.situacao == QLatin1String("I"));

    // Date parts.
    const auto partes = [&](const QDate& d, const char* dia, const char* mes, const char* ano, bool sempre) {
        // 5 March 2020 gives 5, 3 and 2020. For a missing date, `sempre` decides: birth and
        // admission leave their keys out, while the exam date writes three zeros, so its fields
        // are present in each row.
        if (!d.isValid() && !sempre)
            return;
        m.set(dia, d.isValid() ? d.day() : 0);
        m.set(mes, d.isValid() ? d.month() : 0);
        m.set(ano, d.isValid() ? d.year() : 0);
    };
    partes(data(ctx.empregado, QStringLiteral("DATA_NASCIMENTO")), "DataNascDia", "DataNascMes", "DataNascAno", false);
    partes(data(ctx.empregado, QStringLiteral("DATA_ADMISSAO")), "DataAdmDia", "DataAdmMes", "DataAdmAno", false);
    partes(data(f, QStringLiteral("DATA_EXAME")), "DataExameDia", "DataExameMes", "DataExameAno", true);

    m.set("InaptoTemporariamente", inteiro(f, QStringLiteral("INAPTO_TEMPORARIAMENTE")) > 0);
    m.set("AptoComRestricoes", inteiro(f, QStringLiteral("APTO_COM_RESTRICOES")) > 0);
    return m.linha();
}

const QStringList& camposRelatorio()
{
    // Built once, on the first call. Fields of the rule tables are picked up by the loops below,
    // so a new rule brings its column along; a field written by hand with put or set has to be
    // added to one of the literal lists, or a table made from this list has no column for it.
    static const QStringList campos = [] {
        QStringList c = { QStringLiteral("ID_FICHA"), QStringLiteral("PROFISSIONAL"), QStringLiteral("LOCAL"),
            QStringLiteral("DATA_CONCLUSAO"), QStringLiteral("PERIODICIDADE"), QStringLiteral("OBS_FINAIS"),
            QStringLiteral("APTO"), QStringLiteral("INAPTO"), QStringLiteral("AptoComRestricoes"),
            QStringLiteral("InaptoTemporariamente"), QStringLiteral("PROXIMO_PERIODICO"), QStringLiteral("SEXO"),
            QStringLiteral("OBS_ASO") };
        // Not each name here is filled by ProcessaTabelaTemporaria: it writes the date parts, but
        // not the TipoExame, Risco or Periodicidade flags, nor ANA_IMC further down. A row
        // straight from it lacks those keys.
        for (const char* flag : { "TipoExameAdm", "TipoExamePer", "TipoExameMud", "TipoExameRet", "TipoExameDem",
                 "TipoExameAva", "TipoExameEsp", "TipoExameAtestado", "TipoExameHomolog", "TipoExameSegundaVia",
                 "TipoExamePNE", "TipoExameAssessoria", "TipoExameRepetido", "TipoExameAPR", "SexoMasculino",
                 "SexoFeminino", "RiscoFisico", "RiscoBiologico", "RiscoQuimico", "RiscoErgonomico", "RiscoAcidente",
                 "RiscoNaoHa", "RiscoAusente", "Periodicidade03", "Periodicidade06", "Periodicidade12",
                 "Periodicidade24", "DataNascDia", "DataNascMes", "DataNascAno", "DataExameDia", "DataExameMes",
                 "DataExameAno", "DataAdmDia", "DataAdmMes", "DataAdmAno" })
            c << q(flag);
        // Lists the details whether or not an answer is positive, since the columns must be the
        // same for each record.
        const auto regra = [&](const Regra& r) {
            c << q(r.campo);
            for (const Detalhe& d : r.detalhes)
                c << q(d.campo);
        };
        for (const Regra& r : kRegrasSimNega)
            regra(r);
        regra(kRegraSequelas);
        for (const Regra& r : kRegrasSimNao)
            regra(r);
        for (const Regra& r : kRegrasFeminino)
            regra(r);
        for (const char* x : { "ANA_FUMANTE", "ANA_FUMANTE_QTD", "ANA_BEBIDA_ALCOOLICA", "ANA_BEBIDA_ALCOOLICA_TIPO",
                 "APE_VARIZES", "APE_VARIZES_DESC", "AC_VARIZES", "AC_VARIZES_TIPO", "AC_VARIZES_DESC", "AC_BULHAS",
                 "AC_PA", "AC_PA_DESC", "AR_TORAX", "AR_MURMURIO", "AR_MURMURIO_LOCAL", "APDA_HERNIAS",
                 "APDA_HERNIA_TIPO", "AGU_INFECCAO", "AGU_INF_URIN_DESC", "SN_PSIQUISMO", "APE_MANCHAS_DESC",
                 "APE_OBSTIPACAO_DESC", "APE_OUTRAS_DOENCAS", "ANA_PESO", "ANA_ALTURA", "ANA_IMC", "ANA_PA1", "ANA_PA2",
                 "ANA_FC", "ANA_HOBBIES", "APE_EMPRESA", "APE_FUNCAO", "APE_FUNCAO_TEMPO", "ANA_GESTACAO",
                 "ANA_PARTO_NORMAL", "ANA_CESAREANA", "ANA_DUM" })
            c << q(x);
        // The suffixes must match those used when the flags are written: APE_EDEMAS yields
        // APE_EDEMAS, APE_EDEMAS1 and APE_EDEMAS2.
        for (const auto& [coluna, campo] : kSintomas) {
            (void)coluna;
            c << q(campo) << q(campo) + QLatin1Char('1') << q(campo) + QLatin1Char('2');
        }
        for (const auto& [campo, coluna] : kMemos) {
            (void)coluna;
            c << q(campo);
        }
        // A name that occurs in more than one list keeps its first position, so a field may be
        // named by both a rule and a literal list.
        c.removeDuplicates();
        return c;
    }();
    return campos;
}

} // namespace ImpressaoFicha
