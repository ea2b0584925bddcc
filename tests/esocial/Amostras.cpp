/*
 * Builds TX2 texts from fixed literals and edits them line by line into variants for single tests.
 * Each event text opens with its INCLUIR line, takes the shared identification lines from ide(),
 * adds its own keys and closes with its SALVAR line. troca and insere split a text at CRLF, change
 * the first matching line and return a new text, so their calls can be chained. linhaDe counts
 * lines in the text it is given, so ask it after the last edit, since an insertion or removal
 * shifts what follows.
 */
#include "Amostras.h"

#include "support/TestDatabase.h"

namespace zktest::esocial {

namespace {

// The lines that the four events share. The category line is added only on request: S-2240 and
// S-2210 ask for it, S-2220 and S-2221 don't.
QString ide(bool codCateg)
{
    // Each line ends in CRLF, the last one included, because the caller appends its own keys
    // directly. The worker's CPF is written with punctuation, unlike the digits-only cpfResp in
    // the event texts.
    QString s = QStringLiteral("indRetif_4=1\r\n"
                               "tpAmb_6=2\r\n"
                               "procEmi_7=1\r\n"
                               "verProc_8=ZORVIK 10.0.0.1\r\n"
                               "tpInsc_10=1\r\n"
                               "nrInsc_11=12345678\r\n"
                               "cpfTrab_13=123.456.789-09\r\n"
                               "matricula_14=MAT-001\r\n");
    if (codCateg)
        s += QStringLiteral("codCateg_15=101\r\n");
    return s;
}

} // namespace

// Has two exam blocks, the second with obsProc and ordExame present but empty. The exam keys
// therefore occur twice, and troca on dtExm_21 reaches only the first block, dated 2026-03-10.
QString tx2S2220()
{
    return QStringLiteral("INCLUIRS2220\r\n") + ide(false)
        + QStringLiteral("tpExameOcup_17=1\r\n"
                         "dtAso_19=2026-03-10\r\n"
                         "resAso_20=1\r\n"
                         "nmMed_30=Dra. Ana Souza\r\n"
                         "nrCRM_33=12345\r\n"
                         "ufCRM_34=SP\r\n"
                         "cpfResp_36=98765432100\r\n"
                         "nmResp_37=Dr. Carlos Lima\r\n"
                         "nrCRM_38=54321\r\n"
                         "ufCRM_39=SP\r\n"
                         "INCLUIREXAME_60\r\n"
                         "dtExm_21=2026-03-10\r\n"
                         "procRealizado_22=0295\r\n"
                         "obsProc_23=Exame clinico\r\n"
                         "ordExame_25=2\r\n"
                         "indResult_28=1\r\n"
                         "SALVAREXAME_60\r\n"
                         "INCLUIREXAME_60\r\n"
                         "dtExm_21=2026-03-09\r\n"
                         "procRealizado_22=0281\r\n"
                         "obsProc_23=\r\n"
                         "ordExame_25=\r\n"
                         "indResult_28=1\r\n"
                         "SALVAREXAME_60\r\n"
                         "SALVARS2220\r\n");
}

// The laboratory's CNPJ has letters and punctuation, so this sample also takes the alphanumeric
// form through the engine.
QString tx2S2221()
{
    return QStringLiteral("INCLUIRS2221\r\n") + ide(false)
        + QStringLiteral("dtExame_16=2026-02-01\r\n"
                         "cnpjLab_17=12.ABC.345/0001-35\r\n"
                         "codSeqExame_18=AB123456789\r\n"
                         "nmMed_19=Dr. Paulo Reis\r\n"
                         "nrCRM_20=9988\r\n"
                         "ufCRM_21=RJ\r\n"
                         "SALVARS2221\r\n");
}

// The richest nesting of the four: an EPI block sits inside the first agent's block, and the
// environment and the responsible person have blocks of their own. The first agent is quantitative
// and complete except for an empty limit, while the second, 09.01.001, carries just its code and
// an empty description.
QString tx2S2240()
{
    // The numbers in the keys don't rise from line to line (eficEpi_112 comes before docAval_110),
    // so keep the order of the lines and don't sort them by number.
    return QStringLiteral("INCLUIRS2240\r\n") + ide(true)
        + QStringLiteral("dtIniCondicao_17=2026-01-05\r\n"
                         "INCLUIRINFOAMB_153\r\n"
                         "localAmb_20=1\r\n"
                         "dscSetor_21=Usinagem\r\n"
                         "tpInsc_22=1\r\n"
                         "nrInsc_23=12345678000195\r\n"
                         "SALVARINFOAMB_153\r\n"
                         "dscAtivDes_25=Operacao de torno\r\n"
                         "obsCompl_91=\r\n"
                         "INCLUIRAGNOC_150\r\n"
                         "codAgNoc_94=02.01.001\r\n"
                         "dscAgNoc_95=\r\n"
                         "tpAval_96=1\r\n"
                         "intConc_97=85.5\r\n"
                         "limTol_98=\r\n"
                         "unMed_99=4\r\n"
                         "tecMedicao_100=Dosimetria\r\n"
                         "utilizEPC_101=2\r\n"
                         "eficEpc_102=S\r\n"
                         "utilizEPI_103=2\r\n"
                         "eficEpi_112=S\r\n"
                         "INCLUIREPI_151\r\n"
                         "docAval_110=12345\r\n"
                         "SALVAREPI_151\r\n"
                         "medProtecao_104=S\r\n"
                         "condFuncto_105=S\r\n"
                         "usoInint_106=S\r\n"
                         "przValid_107=S\r\n"
                         "periodicTroca_108=S\r\n"
                         "higienizacao_109=S\r\n"
                         "SALVARAGNOC_150\r\n"
                         "INCLUIRAGNOC_150\r\n"
                         "codAgNoc_94=09.01.001\r\n"
                         "dscAgNoc_95=\r\n"
                         "SALVARAGNOC_150\r\n"
                         "INCLUIRRESPREG_152\r\n"
                         "cpfResp_86=98765432100\r\n"
                         "ideOC_88=1\r\n"
                         "dscOC_89=\r\n"
                         "nrOc_73=4455\r\n"
                         "ufOC_74=SP\r\n"
                         "SALVARRESPREG_152\r\n"
                         "SALVARS2240\r\n");
}

// A flat text without inner blocks, in which no key repeats, so troca can reach any of its keys.
// Times are four digits without a colon (1030), and the date of death is empty to agree with
// indCatObito_22=N.
QString tx2S2210()
{
    return QStringLiteral("INCLUIRS2210\r\n") + ide(true)
        + QStringLiteral("dtAcid_17=2026-04-02\r\n"
                         "tpAcid_18=1\r\n"
                         "hrAcid_19=1030\r\n"
                         "hrsTrabAntesAcid_20=0230\r\n"
                         "tpCat_21=1\r\n"
                         "indCatObito_22=N\r\n"
                         "dtObito_23=\r\n"
                         "indComunPolicia_24=N\r\n"
                         "codSitGeradora_25=200004300\r\n"
                         "iniciatCAT_26=1\r\n"
                         "obsCAT_27=Queda no patio\r\n"
                         "ultDiaTrab_28=2026-04-02\r\n"
                         "houveAfast_29=S\r\n"
                         "tpLocal_31=1\r\n"
                         "dscLocal_32=Patio da fabrica\r\n"
                         "tpLograd_33=R\r\n"
                         "dscLograd_34=Rua das Flores\r\n"
                         "nrLograd_35=100\r\n"
                         "bairro_37=Centro\r\n"
                         "cep_38=01001-000\r\n"
                         "codMunic_39=3550308\r\n"
                         "uf_40=SP\r\n"
                         "tpInsc_44=1\r\n"
                         "nrInsc_45=12345678000195\r\n"
                         "codParteAting_47=753030000\r\n"
                         "lateralidade_48=1\r\n"
                         "codAgntCausador_50=302010300\r\n"
                         "dtAtendimento_52=2026-04-02\r\n"
                         "hrAtendimento_53=1100\r\n"
                         "indInternacao_54=N\r\n"
                         "durTrat_55=3\r\n"
                         "indAfast_56=S\r\n"
                         "dscLesao_57=706050000\r\n"
                         "codCID_60=S934\r\n"
                         "nmEmit_63=Dra. Ana Souza\r\n"
                         "ideOC_64=1\r\n"
                         "nrOC_65=12345\r\n"
                         "ufOC_66=SP\r\n"
                         "SALVARS2210\r\n");
}

// `linha` replaces the whole line, so it must carry the key too: to change the state in the S-2221
// text, pass "ufCRM_21" and "ufCRM_21=SP". When the key isn't found, the text comes back
// unchanged.
QString troca(const QString& tx2, const QString& chave, const QString& linha)
{
    // The sample texts end in CRLF, so the split leaves an empty last item, and the join below
    // turns it back into the final line break.
    QStringList l = tx2.split(QStringLiteral("\r\n"));
    // The "=" is part of the match, so a key can't hit a longer one that merely begins the same
    // way.
    for (int i = 0; i < l.size(); ++i)
        if (l[i].startsWith(chave + u'=')) {
            if (linha.isEmpty())
                l.removeAt(i);
            else
                l[i] = linha;
            // Only the first match is changed. Without this stop, a key that repeats in several
            // blocks would be changed in all of them.
            break;
        }
    return l.join(QStringLiteral("\r\n"));
}

// Matches a bare prefix without "=", so `antes` may also be a block line such as SALVAREXAME_60,
// which adds a key at the end of the first exam block. Without a match nothing is inserted.
QString insere(const QString& tx2, const QString& antes, const QString& linha)
{
    QStringList l = tx2.split(QStringLiteral("\r\n"));
    for (int i = 0; i < l.size(); ++i)
        if (l[i].startsWith(antes)) {
            // The insertion pushes the matched line to i + 1. Without the break the loop would
            // meet it again at the next step and go on inserting without end.
            l.insert(i, linha);
            break;
        }
    return l.join(QStringLiteral("\r\n"));
}

int linhaDe(const QString& tx2, const QString& inicio)
{
    const QStringList l = tx2.split(QStringLiteral("\r\n"));
    for (int i = 0; i < l.size(); ++i)
        if (l[i].startsWith(inicio))
            return i + 1;
    return 0;
}

// Points into the source tree and not at a copy, so the tree must be present when the tests run.
QString pastaEsquemas()
{
    return zktest::sourceDir() + QStringLiteral("/esocial");
}

} // namespace zktest::esocial
