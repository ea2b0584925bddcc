/*
 * Builds the column map that a new FICHA_MEDICA row is inserted with, and copies the side tables
 * that belong to a repeated record. The caller first gets the previous record's id from
 * ultimaFicha and passes it to AtribuiNovoLancamento, which goes down one of two paths: a filtered
 * copy of that row, or the standard answers with coded defaults. copiaQuestionarios comes after
 * the insert, as it needs the new row's id. No transaction is opened here, so the writes belong to
 * whatever the caller has open; the only state kept between calls is constant name lists.
 */
#include "medical_record/NovoLancamento.h"

#include "platform/data/Sql.h"

#include <QSqlField>
#include <QSqlRecord>

namespace Sql = zk::data::Sql;

namespace NovoLancamento {

namespace {

// Meant for plain ASCII names. Accented text must not pass through here, because fromLatin1 would
// turn each byte of a UTF-8 letter into a character of its own.
QStringList lista(std::initializer_list<const char*> nomes)
{
    QStringList l;
    for (const char* n : nomes)
        l << QString::fromLatin1(n);
    return l;
}

// The structured answers a record without a copy starts with "N".
const QStringList& respostasN()
{
    // Built once, on the first call, and shared by reference afterwards. A name added here must be
    // a real column of FICHA_MEDICA, since OpenRecord::cria checks every key of the resulting map
    // before it inserts.
    static const QStringList l = lista({ "JA_VACINOU_TETANO", "JA_VACINOU_GRIPE", "JA_VACINOU_FEBRE_AMARELA",
        "JA_VACINOU_OUTROS", "JA_VACINOU_HEPATITE_B", "ANA_AUXILIO_DOENCA", "ANA_ESTEVE_INTERNADO", "ANA_ABORTO",
        "ANA_USA_MEDICAMENTOS", "ANA_FUMANTE", "ANA_BEBIDA_ALCOOLICA", "ANA_ACUIDADE_VISUAL", "EXF_QUALIDADE_DA_VOZ",
        "ANA_PRATICA_EXERCICIOS", "ANA_ALGUM_TRAT_MED_RECENTE", "ANA_METODOS_CONTRACEPTIVOS", "AFAM_CARDIOPATIA",
        "AFAM_HIPERTENSAO", "AFAM_CONVULSOES", "AFAM_DOENCA_REUMATICA", "AFAM_DIABETES", "AFAM_CANCER", "AFAM_ALERGIAS",
        "AFAM_ALCOOLISMO", "AFAM_AVC_DERRAME", "AFAM_OUTROS", "APESS_ALERGIAS", "APESS_CARDIOPATIAS",
        "APESS_HIPERTENSAO", "APESS_DIABETES", "APESS_BRONQUITE_ASMATICA", "APESS_DERMATOSES", "APESS_DORT",
        "APESS_HORMONAIS", "APESS_REUMATICA", "APESS_HEMORROIDAS", "APESS_VARIZES", "APESS_PULMONARES",
        "APESS_HIPERURICEMIAS", "APESS_ACIDENTE_SEQUELAS", "SIN_CONVULSOES", "SIN_DESMAIOS", "SIN_LOMBALGIAS",
        "SIN_CEFALEIAS", "SIN_TONTURAS", "SIN_FORMIGAMENTOS_MMSS", "SIN_FORMIGAMENTOS_MMII", "SIN_INSONIA",
        "SIN_DORES_ARTICULARES", "SIN_OTALGIAS", "SIN_EDEMAS", "SIN_QUEIMACAO", "SIN_FALTA_DE_AR", "SIN_MANCHAS",
        "SIN_OBSTIPACAO", "SIN_DIARREIA", "OU_TEVE_TRAUMATISMO", "OU_CIRURGIAS", "OU_ACIDENTE_DE_TRABALHO",
        "EXF_MUCOSAS_NORMOCORADAS_HIPOCO", "EXF_LESOES_DE_PELE", "EXF_DEFORMIDADES", "EXF_CALOSIDADES", "EXF_MICOSES",
        "AR_TOSSES", "AR_RINITE", "AR_MURMURIO_VESICULAR", "AR_ESTERTORES", "AR_RONCOS_SIBILOS", "AC_EDEMAS",
        "AC_VARIZES", "AC_ARRITIMIAS", "AC_BULHAS", "AC_SOPROS", "AC_PA", "ADA_CICATRIZES", "ADA_ABDOMEN_DOLOROSO",
        "ADA_HERNIAS_INGUINAL", "AGU_VARICOCELE", "AGU_LITIASE", "AGU_INFECCAO_URINARIA", "SN_REFLEXOS",
        "SN_COORDENACAO_MOTORA", "SN_TREMORES", "SN_NEUROPATIAS", "SE_TIREOIDE", "SE_OUTROS", "AO_DEFORMIDADES",
        "AO_PERDA_DE_FORCA_MUSCULAR", "AO_ARTROPATIAS", "AO_VICIOS_DE_MARCHA", "AO_EDEMAS", "AO_LIMITACAO_MOV",
        "AO_DORES", "AO_SINAIS_IRRITATIVOS", "AO_CREPITACOES", "ANA_ENTORPECENTE", "AP_VIROSES_EXANTEMATICAS" });
    return l;
}

// The standard texts when the clinic has no standard-answers row.
const char* const kTextosFixos[14] = {
    "nega queixas ocupacionais; nega uso med; uso social alcool; nega alergia pele/respiratória/medicamentosa; "
    "exercício físico ocasional",
    "nega acidente/afastamento em funções ant.",
    "nega; nega cirurgias",
    "nega",
    "nega Q/I; visão/audição s/ alts; EF = BEG,normocorado, eupneico, consciente, orientado, afebril.",
    "nega dor, cansaço, palpitações, dispnéia, tabagismo; ACV: RCR, em 2T, BNF, sem sopros.; AR: MVF, sem RA.",
    "nega Q/I; ritmo intestinal/urinário nl; nega herniações; EF = s/alts",
    "nega sintomas; ritmo urinário nl",
    "nega dor na coluna/articular/muscular; cãimbras; formigamentos; nega fratura/luxação; EF = s/ alts",
    "nega dispnéia, tabagismo",
    "nega varizes, dor/edema; EF = perfundidos, sem edema.",
    nullptr, // FICHA_MEMO12 stays empty
    "nega cefaléia, desmaios, convulsões, tremores; sono, humor s/ alts",
    "emitido aso",
};

// Pads the number to two digits, so memo(3) is FICHA_MEMO03 and memo(14) is FICHA_MEMO14.
QString memo(int i)
{
    return QStringLiteral("FICHA_MEMO%1").arg(i, 2, 10, QLatin1Char('0'));
}

} // namespace

const QStringList& naoCopiadas()
{
    // Names are in upper case because the copy loop compares them with upper-cased field names,
    // and contains is case-sensitive. A column added to FICHA_MEDICA later is copied from record
    // to record unless it is listed here.
    static const QStringList l = lista({ "ID_CLIENTE", "ID_EMPREGADO", "ID_FICHA", "TIPO_EXAME", "DATA_EXAME",
        "ANA_ALTURA", "OBSERVACAO_ASO", "ID_SETOR", "ID_FUNCAO", "SITUACAO", "DATA_RETORNO", "DATA_CONCLUSAO",
        "OU_TEVE_TRAUMATISMO_DESC", "APESS_OUTRAS_DOENCAS", "ID_MEDICO_COORDENADOR_PCMSO", "VALOR_EXAME_CLINICO",
        "NUMERO_GUIA", "FATURAR", "QTD_EXAMES_GUIA", "ID_CONVENIO", "ID_ATENDENTE", "NOME_CLIENTE", "ENDERECO_CLIENTE",
        "BAIRRO_CLIENTE", "ESTADO_CLIENTE", "CIDADE_CLIENTE", "FONE_CLIENTE", "CORTESIA", "PERIODICIDADE_IGNORAR",
        "LANC_POR_ASO_PREENCHIDO", "ID_CLIENTE_PARCERIA", "ID_RESPONSAVEL", "ACESSO_DATA", "ACESSO_HORA",
        "ASO_INTERNET", "ID_CLIENTE_AVULSO", "APTO_TRABALTU_ESPCONF_ROMBERG", "STATUS_ATENDIDO",
        "PRONTO_PARA_ATENDIMENTO", "HORA_EXAME", "INAPTO_TEMP_PARA_FUNCAO", "CATEGORIA_EXPORADICO",
        "APTO_PARA_DEMISSAO", "INAPTO_TRAB_ESPACO_CONF", "MOSTRAR_ASSIN_MED_EXAM", "HORA_ATENDIMENTO", "HORA_CADASTRO",
        "HORA_A_LIBERAR_ASO", "APTO_TRBALHO_A_QUENTE", "EXAME_OCUPACIONAL_REFERENCIA", "APTO_COM_RESTRICOES",
        "INAPTO_TEMPORARIAMENTE" });
    return l;
}

std::optional<int> ultimaFicha(zk::data::Connection& c, int idCliente, int idEmpregado)
{
    const QVariant v = Sql::value(c,
        QStringLiteral("SELECT FIRST 1 ID_FICHA FROM FICHA_MEDICA WHERE ID_CLIENTE = :C AND ID_EMPREGADO = :E "
                       "ORDER BY DATA_EXAME DESC, ID_FICHA DESC"),
        { { QStringLiteral("C"), idCliente }, { QStringLiteral("E"), idEmpregado } });
    // No row and a null id both come back as an empty optional, which sends AtribuiNovoLancamento
    // to the standard answers.
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    return v.toInt();
}

// The copy path returns early, so a copied record gets none of the defaults below, and a column
// that was null in the last record stays null. With `repetir` off, no last record, or an id whose
// row is no longer found, control falls through to the standard answers.
QVariantMap AtribuiNovoLancamento(zk::data::Connection& c, bool repetir, std::optional<int> ultima)
{
    QVariantMap r;
    if (repetir && ultima) {
        const auto linhas = Sql::rows(
            c, QStringLiteral("SELECT * FROM FICHA_MEDICA WHERE ID_FICHA = :F"), { { QStringLiteral("F"), *ultima } });
        if (!linhas.empty()) {
            const QSqlRecord& u = linhas.front();
            const QStringList& fora = naoCopiadas();
            for (int i = 0; i < u.count(); ++i) {
                const QString nome = u.fieldName(i).toUpper();
                // The prefix test catches names that begin with MEMO_, not the FICHA_MEMO01 to
                // FICHA_MEMO14 texts, which are copied like other answers.
                if (fora.contains(nome) || nome.startsWith(QLatin1String("MEMO_")))
                    continue;
                r.insert(nome, u.value(i));
            }
            // OBSERVACAO_ASO is in the excluded list, so its text would be lost with the copy; it
            // is carried on at the end of memo 14 instead. With memo 14 "emitido aso" and the
            // observation "retorno", the new memo is "emitido aso", two carriage returns, then
            // "OBS ASO: retorno". A blank observation adds nothing.
            QString memo14 = u.value(QStringLiteral("FICHA_MEMO14")).toString();
            const QString obs = u.value(QStringLiteral("OBSERVACAO_ASO")).toString();
            if (!obs.trimmed().isEmpty())
                memo14 += QStringLiteral("\r\r") + QStringLiteral("OBS ASO: ") + obs;
            // Replaces the plain copy of memo 14 that the loop has already put in the map, so this
            // has to come after the loop.
            r.insert(QStringLiteral("FICHA_MEMO14"), memo14);
            return r;
        }
    }
    const auto padrao = Sql::rows(
        c, QStringLiteral("SELECT FIRST 1 * FROM FICHA_MEDICA_CONFIG WHERE CRIADOR = 'SUPERVISOR' ORDER BY ID_CODIGO"));
    // Memo i takes the matching answer of the row, or entry i - 1 of the fixed texts: i = 5 gives
    // FICHA_MEMO05 from RESPOSTA_05, or from kTextosFixos[4]. With a row, all 14 keys are set,
    // even for a null answer; without one, the null twelfth entry leaves FICHA_MEMO12 out of the
    // map. The fixed texts hold accents, hence fromUtf8.
    for (int i = 1; i <= 14; ++i) {
        if (!padrao.empty())
            r.insert(memo(i), padrao.front().value(QStringLiteral("RESPOSTA_%1").arg(i, 2, 10, QLatin1Char('0'))));
        else if (kTextosFixos[i - 1])
            r.insert(memo(i), QString::fromUtf8(kTextosFixos[i - 1]));
    }
    for (const QString& col : respostasN())
        r.insert(col, QStringLiteral("N"));
    // Structured answers whose default is a code other than "N", so they are kept apart from
    // respostasN.
    const std::pair<const char*, const char*> outros[] = { { "EXF_GANGLIOS", "A" }, { "AR_RESPIRACAO", "E" },
        { "AR_TORAX", "S" }, { "ADA_HERNIAS", "0" }, { "SN_PSIQUISMO", "T" }, { "EXF_COMUNICACAO", "S" } };
    for (const auto& [col, v] : outros)
        r.insert(QString::fromLatin1(col), QString::fromLatin1(v));
    return r;
}

void copiaQuestionarios(zk::data::Connection& c, int deFicha, int paraFicha)
{
    // The columns as the update scripts create them; a table the record
    // never had a row in gets none.
    static const struct {
        const char* tabela;
        const char* colunas;
    } copias[] = {
        { "FICHA_MEDICA_AVALIACAO_VOZ", "" },
        { "FICHA_PROTOCOLO_DORT",
            "MD_A_1, MD_A_2, MD_A_3, MD_B_1, MD_B_2, MD_B_3, MD_C_1, MD_C_2, MD_C_3, MD_D_1, MD_D_2, MD_D_3, MD_E_1, "
            "MD_E_2, MD_E_3, MD_F_1, MD_F_2, MD_F_3, ME_A_1, ME_A_2, ME_A_3, ME_B_1, ME_B_2, ME_B_3, ME_C_1, ME_C_2, "
            "ME_C_3, ME_D_1, ME_D_2, ME_D_3, ME_E_1, ME_E_2, ME_E_3, ME_F_1, ME_F_2, ME_F_3, OBS, DIAGNOSTICO" },
    };
    for (const auto& k : copias) {
        const QString colunas = QString::fromLatin1(k.colunas);
        // The leading comma is part of the inserted text, so one statement pattern serves both
        // cases: an empty column list gives "(ID_FICHA) SELECT :N", a filled one "(ID_FICHA,
        // MD_A_1, ...) SELECT :N, MD_A_1, ...". Using the same %2 in both places keeps target and
        // source columns in the same order.
        const QString extra = colunas.isEmpty() ? QString() : QStringLiteral(", ") + colunas;
        Sql::exec(c,
            QStringLiteral("INSERT INTO %1 (ID_FICHA%2) SELECT :N%2 FROM %1 WHERE ID_FICHA = :U")
                .arg(QString::fromLatin1(k.tabela), extra),
            { { QStringLiteral("N"), paraFicha }, { QStringLiteral("U"), deFicha } });
    }
}

} // namespace NovoLancamento
