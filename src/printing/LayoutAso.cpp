/*
 * Works out, without touching a template, what the ASO printouts must look like and say for one
 * record. entradaLayout reduces the loaded context to plain switches and counts, and planoLayout
 * turns those into a plan keyed by template name and then by object name: visibility, width, text,
 * left edge and child bands. completaAptidoes copies the aptitude statements into the context's
 * editor values where these are still unset. The rest stands apart from the plan: positions for
 * pre-printed papers, the risk, exam type and sex marks, the text of the QR code, and the note
 * added to the record's observation. Of these functions, completaAptidoes and preparaFicha change
 * what they are given; the others return their result.
 */
#include "printing/LayoutAso.h"

#include "admin/ParametrosRegras.h"
#include "core/GeralDocumentos.h"
#include "medical_record/OpenRecord.h"
#include "medical_record/TiposFicha.h"
#include "printing/ListasAso.h"
#include "printing/TabelaTemporaria.h"

#include <QLocale>

namespace ImpressaoFicha {

namespace {

// Builds the name of a numbered template object: n("mCumprimento", 2) gives "mCumprimento2". The
// names must match the template's own spelling, since the plan is keyed by them.
QString n(const char* base, int i)
{
    return QString::fromLatin1(base) + QString::number(i);
}

// Writes the visibility in both directions, true as well as false, so the plan states it outright
// and does not lean on the template's default. Indexing adds an object not yet in the plan; its
// other settings stay as they are.
void mostra(PlanoModelo& m, const QStringList& objetos, bool visivel)
{
    for (const QString& o : objetos)
        m[o].visivel = visivel;
}

// Expands each base name to its objects numbered 1 to 3, base by base: { "QRCode", "ImgSupDir" }
// would give QRCode1, QRCode2, QRCode3, ImgSupDir1, ImgSupDir2, ImgSupDir3.
QStringList tres(std::initializer_list<const char*> bases)
{
    QStringList l;
    for (const char* b : bases)
        for (int i = 1; i <= 3; ++i)
            l << n(b, i);
    return l;
}

// Upper case by the Brazilian Portuguese locale, so accented letters are raised too: "equilíbrio"
// becomes "EQUILÍBRIO".
QString maiusculas(const QString& s)
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toUpper(s);
}

} // namespace

// The base of the A4 lists. seteLayoutsA4 is built from this one and layoutsA4ComRiscos from
// seteLayoutsA4, so a template added here also receives the QR code or logo switch, the statement
// above the exams and the absent-risks band, and must have the objects those sections name.
const QStringList& seisLayoutsA4()
{
    static const QStringList l
        = { QStringLiteral("frxAsoA4Padrao_2_Colunas"), QStringLiteral("frxAsoA4Padrao_1_Coluna"),
              QStringLiteral("frxAsoA4Padrao"), QStringLiteral("frxAsoA4PadraoVarianteA"),
              QStringLiteral("frxAsoA4PadraoVarianteI"), QStringLiteral("frxAsoA4PadraoVarianteC") };
    return l;
}

// Adds the one-column VarianteB template, which takes part in the QR code and statement sections
// of planoLayout but not in the restricted, unfit and height marks, which go over seisLayoutsA4.
const QStringList& seteLayoutsA4()
{
    static const QStringList l = seisLayoutsA4() + QStringList { QStringLiteral("frxAsoA4Padrao_1_Coluna_VarianteB") };
    return l;
}

// The widest list, eleven templates, used where a record without risks gets its RiscosAusentes
// bands. Each of them is addressed by Cabecalho1 to Cabecalho3.
const QStringList& layoutsA4ComRiscos()
{
    static const QStringList l = seteLayoutsA4()
        + QStringList { QStringLiteral("frxAsoA4Padrao_1_Coluna_Variante23"),
              QStringLiteral("frxAsoA4PadraoVariante07"), QStringLiteral("frxAsoA4PadraoVariante32"),
              QStringLiteral("frxAsoA4PadraoVariante33") };
    return l;
}

// The four templates of seisLayoutsA4 whose exam lists are three separate bands,
// ExamesComplementares1 to 3. The other two, with one and two columns, hang the valid exams on a
// single Footer1 instead, which is why planoLayout treats them apart.
const QStringList& layoutsFamiliaPadrao()
{
    static const QStringList l = { QStringLiteral("frxAsoA4Padrao"), QStringLiteral("frxAsoA4PadraoVarianteA"),
        QStringLiteral("frxAsoA4PadraoVarianteI"), QStringLiteral("frxAsoA4PadraoVarianteC") };
    return l;
}

// Gives one text per statement, in upper case when its switch is set and a null string when it is
// not. completaAptidoes relies on that emptiness: a statement not given must stay empty, not
// become a blank or a dash. The height choice is passed on as a number, not as text.
TextosAptidao textosAptidao(const EntradaLayout& e)
{
    // The literals hold accented letters, so they are read as UTF-8 before the upper-casing;
    // fromLatin1, used elsewhere here for plain object names, would garble them.
    const auto t
        = [](bool condicao, const char* texto) { return condicao ? maiusculas(QString::fromUtf8(texto)) : QString(); };
    TextosAptidao a;
    a.equilibrio = t(e.equilibrio, " - Apto no exame de teste de equilíbrio Romberg");
    a.maquinasMoveis = t(e.maquinasMoveis, " - Apto para operar máquinas móveis.");
    a.aptoTrabIndAlim = t(e.aptoTrabIndAlim, " - Apto para manipulação de alimentos.");
    a.aptoEletricidade = t(e.eletricidade, " - Apto para trabalhar com eletricidade.");
    a.aptoConduzirVeiculo = t(e.conduzirVeiculo, " - Apto a conduzir veículo.");
    a.aptoConduzirVeiculoGrandePorte = t(e.conduzirVeiculoGrandePorte, " - Apto a conduzir veículo de grande porte.");
    a.inaptoTrabalharEletricidade = t(e.inaptoTrabalharEletricidade, " - Inapto para trabalhar com eletricidade.");
    a.aptoTrabAQuente = t(e.aptoTrabalhoAQuente, " - Apto para trabalho a quente.");
    a.aptoOperarMaqPesadas = t(e.aptoTrabalhoMaqPesadas, " - Apto para operar máquinas pesadas.");
    a.aptoParaDemissao = t(e.aptoParaDemissao, " - Apto para demissão.");
    a.inaptoTrabEspacoConf = t(e.inaptoTrabEspacoConf, " - Inapto para trabalho em espaço confinado.");
    a.inaptoTempFuncao = t(e.inaptoTempParaFuncao, " - Inapto temporariamente para a função.");
    a.aptoOpePlatTrafAereo = t(e.aptoPlatTrafAereo, " - Apto para Oper. Plataf. Traf. Aéreo.");
    a.aptoTrabAlturaInterno = t(e.aptoTrabAlturaInterno, " - Apto para Trabalho em Altura (INTERNO)");
    // Emptied with its box like every other text, so one person's
    // declaration never reaches the next person's certificate.
    a.pne = t(e.pne, "Pessoas Com Deficiência conforme Lei nr. 13.146 de 6 de julho de 2015.");
    a.mensagemAltura = e.mensagemAltura;
    return a;
}

// Fills only what the editor has left unset, so a value already chosen there wins over the one
// derived from the stored record. For the height choice unset means negative; 0 counts as a choice
// and is kept. For the texts it means empty.
void completaAptidoes(Contexto& ctx, const TextosAptidao& a)
{
    ValoresEditor& ed = ctx.editor;
    if (ed.mensagemAltura < 0)
        ed.mensagemAltura = a.mensagemAltura;
    if (ed.mensagemEquilibrio.isEmpty())
        ed.mensagemEquilibrio = a.equilibrio;
    if (ed.mensagemMaquinasMoveis.isEmpty())
        ed.mensagemMaquinasMoveis = a.maquinasMoveis;
    if (ed.mensagemAptoTrabIndAlim.isEmpty())
        ed.mensagemAptoTrabIndAlim = a.aptoTrabIndAlim;
    // The list is filled as a whole or not at all. It holds fourteen entries in a fixed order,
    // with empty strings for statements not given, so it is no longer empty afterwards and a
    // second call on the same context keeps the first call's texts.
    if (ed.mensagens.isEmpty())
        ed.mensagens = { a.equilibrio, a.maquinasMoveis, a.aptoTrabIndAlim, a.aptoEletricidade, a.aptoConduzirVeiculo,
            a.inaptoTempFuncao, a.aptoParaDemissao, a.inaptoTrabEspacoConf, a.aptoTrabAQuente, a.aptoOperarMaqPesadas,
            a.aptoConduzirVeiculoGrandePorte, a.inaptoTrabalharEletricidade, a.aptoOpePlatTrafAereo,
            a.aptoTrabAlturaInterno };
}

// A pure function of its input: no database, no template, no context. Indexing a model or an
// object creates its entry, so the sections below add to the same entry, and one that sets a
// property an earlier section has set replaces it. The plan can name templates other than the one
// about to be printed; the caller picks out the model it needs.
PlanoLayout planoLayout(const EntradaLayout& e)
{
    PlanoLayout p;
    const Variantes& variantes = e.variantes;

    // The fixed marks of the conclusion: restricted aptitude, temporarily
    // unfit, height work. The names are the A4 templates' own.
    for (const QString& m : seisLayoutsA4()) {
        PlanoModelo& pm = p.modelos[m];
        mostra(pm, tres({ "cbAptoRestricoes", "mAptoRestricoes" }), e.aptoComRestricoes);
        mostra(pm, tres({ "cbInaptoTemp", "mInaptoTemp" }), e.inaptoTemporariamente);
        mostra(pm, tres({ "cbAptoAltura", "mAptoAltura" }), e.aptoAlturaFixo);
    }

    // VARIANTE_A: the exam columns without the date columns.
    if (variantes.ativa(V::A)) {
        // With the date columns hidden, the exam columns are widened over their space. The date of
        // realisation then has no column of its own, so the conclusion date's box is retitled and
        // prints the [Data_Exame] expression instead.
        PlanoModelo& pm = p.modelos[QStringLiteral("frxAsoA4PadraoVarianteA")];
        for (const QString& o : tres({ "mExameOcupacionalTitulo", "mExameOcupacional" }))
            pm[o].largura = 725.18;
        mostra(pm, tres({ "mDataRealizacaoTitulo", "mDataRealizacao" }), false);
        for (int i = 1; i <= 3; ++i) {
            pm[n("DataConclusaoTit", i)].texto = QStringLiteral("Data da Realização");
            pm[n("DataConclusao", i)].texto = QStringLiteral("[Data_Exame]");
        }
    }

    // The exams still valid: a child band after the exam lists.
    const bool emDia = e.mostrarEmDia >= 1 && e.examesEmDia > 0;
    // The link is entered in both cases, with no band name when nothing is to follow, so the plan
    // decides it either way. It takes both the clinic's switch at 1 or more and at least one exam
    // still valid: switch 1 with 0 exams links nothing.
    for (const QString& m : layoutsFamiliaPadrao())
        for (int i = 1; i <= 3; ++i)
            p.modelos[m].filhas.insert(n("ExamesComplementares", i), emDia ? n("FilhaEmDia", i) : QString());
    for (const char* m : { "frxAsoA4Padrao_2_Colunas", "frxAsoA4Padrao_1_Coluna" })
        p.modelos[QString::fromLatin1(m)].filhas.insert(
            QStringLiteral("Footer1"), emDia ? QStringLiteral("FilhaEmDia1") : QString());

    // The eSocial code columns: hidden, their neighbours moved onto them.
    // Shown, everything stays where the template has it.
    if (e.ocultarCodESocial) {
        // leftDe names the object whose left edge is taken over, so the description slides into
        // the place of the hidden code column. Title and detail must move together, or the heading
        // would no longer stand over its column.
        PlanoModelo& um = p.modelos[QStringLiteral("frxAsoA4Padrao_1_Coluna")];
        um[QStringLiteral("TituloDescAgente")].leftDe = QStringLiteral("l_titulo_eSocial");
        um[QStringLiteral("DescRisco")].leftDe = QStringLiteral("l_titulo_eSocial");
        mostra(um, { QStringLiteral("l_titulo_eSocial"), QStringLiteral("l_codigo_eSocial") }, false);
        PlanoModelo& dois = p.modelos[QStringLiteral("frxAsoA4Padrao_2_Colunas")];
        dois[QStringLiteral("DescRisco")].leftDe = QStringLiteral("l_codigo_eSocial");
        dois[QStringLiteral("DescRisco2")].leftDe = QStringLiteral("l_codigo_eSocial1");
        dois[QStringLiteral("RiscoEsquerda_Fator")].leftDe = QStringLiteral("RiscoEsquerda_Codigo");
        dois[QStringLiteral("RiscoDireita_Fator")].leftDe = QStringLiteral("RiscoDireita_Codigo");
        mostra(dois,
            { QStringLiteral("RiscoDireita_Codigo"), QStringLiteral("RiscoEsquerda_Codigo"),
                QStringLiteral("RiscoDireita_Codigo1"), QStringLiteral("RiscoEsquerda_Codigo1"),
                QStringLiteral("RiscoDireita_Codigo2"), QStringLiteral("RiscoEsquerda_Codigo2"),
                QStringLiteral("l_codigo_eSocial"), QStringLiteral("l_codigo_eSocial1") },
            false);
        for (const QString& m : layoutsFamiliaPadrao()) {
            PlanoModelo& pm = p.modelos[m];
            pm[QStringLiteral("DescRisco")].leftDe = QStringLiteral("AsoPadraoCodeSocial");
            pm[QStringLiteral("TitDescRisco")].leftDe = QStringLiteral("AsoPadraoCodeSocial");
            if (m == QLatin1String("frxAsoA4Padrao") || m == QLatin1String("frxAsoA4PadraoVarianteA"))
                mostra(pm, { QStringLiteral("AsoPadraoCodeSocial"), QStringLiteral("TitAsoPadraoCodeSocial") }, false);
        }
        mostra(p.modelos[QStringLiteral("frRelatorioAsoModeloClienteVarianteB")],
            { QStringLiteral("l_titulo_eSocial"), QStringLiteral("m_titulo_eSocial") }, false);
    }

    // The anamnesis form's folder number.
    {
        // The width and the folder box change together: with V::C the record box gives up 82.93
        // units (692 less 609.07) and mPasta is shown; otherwise it keeps the full 692 and mPasta
        // is hidden.
        PlanoModelo& pm = p.modelos[QStringLiteral("frAnamnese")];
        const bool c = variantes.ativa(V::C);
        pm[QStringLiteral("mFichaMedica")].largura = c ? 609.07 : 692;
        pm[QStringLiteral("mPasta")].visivel = c;
    }

    // The QR code, or the client's logo in its place.
    const bool qr = e.trocarQRCodePorLogo < 1;
    // One condition drives both objects in opposite directions, so the code and the logo are never
    // planned visible together. A switch value below 1 keeps the QR code.
    for (const QString& m : seteLayoutsA4()) {
        mostra(p.modelos[m], tres({ "QRCode" }), qr);
        mostra(p.modelos[m], tres({ "ImgSupDir" }), !qr);
    }

    // The statement above the exams.
    QString cumprimento = kEmCumprimentoNR7;
    // The alternative wordings apply only to a record with no exams, and only for the values 5 and
    // 6. Any other value, or a single exam in the list, leaves the NR7 statement in place.
    if (e.exames.isEmpty()) {
        if (e.mensagemSemExames == 5)
            cumprimento = QStringLiteral("Exames Complementares a critério médico");
        else if (e.mensagemSemExames == 6)
            cumprimento = QStringLiteral("Exames Complementares inexistentes para a função");
    }
    for (const QString& m : seteLayoutsA4())
        for (int i = 1; i <= 3; ++i)
            p.modelos[m][n("mCumprimento", i)].texto = cumprimento;

    // A record without risks says so under the risks' title, as the classic
    // sheet's risk text does, unless the clinic prints nothing then; an empty
    // list under the title would read as a certificate left unfinished.
    if (e.riscos == 0 && !e.ausenciaRiscosNaoMostrar)
        for (const QString& m : layoutsA4ComRiscos())
            for (int i = 1; i <= 3; ++i)
                p.modelos[m].filhas[n("Cabecalho", i)] = n("RiscosAusentes", i);

    // The classic sheet's sector column.
    for (int i = 1; i <= 3; ++i)
        p.modelos[QStringLiteral("frRelatorioAso")][n("mDescSetor", i)].largura = variantes.ativa(V::D) ? 290 : 450;

    // Check boxes printed unticked for two installations.
    const auto desvincula = [&](const QString& m, std::initializer_list<int> caixas) {
        // Sets the desvincula flag on the numbered CheckBox objects. The numbers differ by
        // template: the classic sheet uses 1 to 6, the A4 ones 1 to 3 and 5 to 7, leaving
        // CheckBox4 as it is. Setting a flag twice, as V::E and V::F together do on the classic
        // sheet, changes nothing.
        for (int c : caixas)
            p.modelos[m][n("CheckBox", c)].desvincula = true;
    };
    if (variantes.ativa(V::E)) {
        desvincula(QStringLiteral("frRelatorioAso"), { 1, 2, 3, 4, 5, 6 });
        for (const char* m : { "frxAsoA4Padrao", "frxAsoA4PadraoVarianteA", "frxAsoA4Padrao_2_Colunas",
                 "frxAsoA4Padrao_1_Coluna", "frxAsoA4Padrao_1_Coluna_VarianteB" })
            desvincula(QString::fromLatin1(m), { 1, 2, 3, 5, 6, 7 });
    }
    if (variantes.ativa(V::F))
        desvincula(QStringLiteral("frRelatorioAso"), { 1, 2, 3, 4, 5, 6 });

    // The header's registration and cost-centre fields of VARIANTE_B.
    if (variantes.ativa(V::B))
        mostra(p.modelos[QStringLiteral("frRelatorioCabecalhoTipoGrafica")],
            { QStringLiteral("mTitMatricula"), QStringLiteral("mMatricula"), QStringLiteral("mTitCentroCusto"),
                QStringLiteral("mCentroCusto") },
            e.asoModeloCliente);

    p.aptidao = textosAptidao(e);

    // The exam type is always item 1 and the exams follow in their order. The number is taken from
    // the size before the append: with two exams the items are 1 for the type, then 2 and 3.
    p.protocolo.append({ 1, e.tipoExame });
    for (const QString& x : e.exames)
        p.protocolo.append({ static_cast<int>(p.protocolo.size()) + 1, x });

    // The limit itself is not above: 14 risks give false, 15 give true. The count is the one
    // entradaLayout took after processaRiscosAsoA4, which need not equal the number of stored
    // risks.
    p.riscosAcimaDe14 = e.riscos > 14;
    return p;
}

// Gathers in one place what planoLayout and textosAptidao need, so that those two never read a
// database row. The switches come from three sources: the record's own columns, the general
// parameters and the unpacked aptitude text. The editor adds the exam type and can add the PNE
// declaration.
EntradaLayout entradaLayout(const Contexto& ctx, const Variantes& variantes)
{
    EntradaLayout e;
    e.variantes = variantes;
    const Linha& f = ctx.ficha;
    const Linha& g = ctx.parametrosGerais;
    e.aptoComRestricoes = inteiro(f, QStringLiteral("APTO_COM_RESTRICOES")) > 0;
    e.inaptoTemporariamente = inteiro(f, QStringLiteral("INAPTO_TEMPORARIAMENTE")) > 0;
    // The unpacked text is indexed from 1 here: items 1 to 4 are the height choice and 5 to 16 the
    // separate statements. Changing that order in TiposFicha would shift every assignment below.
    const TiposFicha::Aptidoes a = TiposFicha::leAptidoes(texto(f, QStringLiteral("APTO_TRABALTU_ESPCONF_ROMBERG")));
    // The height choice of the statements fixes the height mark.
    e.aptoAlturaFixo = a[1] || a[2];
    // The highest marked item wins, since the loop goes on after a match: with items 1 and 3 set,
    // the message is 3, while the fixed height mark is still on because of item 1. With none set,
    // the field keeps its initial value.
    for (int k = 1; k <= 4; ++k)
        if (a[k])
            e.mensagemAltura = k;
    e.mostrarEmDia = inteiro(g, QStringLiteral("MOSTRAR_EMDIA_NOASO"));
    e.examesEmDia = static_cast<int>(ctx.examesEmDia.size());
    e.trocarQRCodePorLogo = inteiro(g, QStringLiteral("TROCAR_QRCODE_POR_LOGO_CLI"));
    e.mensagemSemExames = inteiro(g, QStringLiteral("MOSTRA_MENS_ASO_EXAM_CRITE_MED"));
    e.riscos = static_cast<int>(processaRiscosAsoA4(ctx.riscos).size());
    e.ausenciaRiscosNaoMostrar = inteiro(g, QStringLiteral("AUSENCIA_DE_RISCOS_NAO_MOSTRAR")) > 0;
    e.tipoExame = ctx.editor.tipoExameFicha;
    for (const ExameFicha& x : ctx.exames)
        e.exames << x.descricao;
    // The statements in the order of the stored text (items 5..16).
    e.equilibrio = a[5];
    e.maquinasMoveis = a[6];
    e.aptoTrabIndAlim = a[7];
    // Either source is enough: the stored item or the choice made in the editor.
    e.pne = a[8] || ctx.editor.pne;
    e.eletricidade = a[9];
    e.conduzirVeiculo = a[10];
    e.aptoTrabalhoAQuente = a[11];
    e.aptoTrabalhoMaqPesadas = a[12];
    e.conduzirVeiculoGrandePorte = a[13];
    e.inaptoTrabalharEletricidade = a[14];
    e.aptoPlatTrafAereo = a[15];
    e.aptoTrabAlturaInterno = a[16];
    // These three have columns of their own in the record and are not part of the packed text, so
    // they are read with their own threshold of 1.
    e.aptoParaDemissao = inteiro(f, QStringLiteral("APTO_PARA_DEMISSAO")) >= 1;
    e.inaptoTrabEspacoConf = inteiro(f, QStringLiteral("INAPTO_TRAB_ESPACO_CONF")) >= 1;
    e.inaptoTempParaFuncao = inteiro(f, QStringLiteral("INAPTO_TEMP_PARA_FUNCAO")) >= 1;
    return e;
}

// Returns the new observation, or nullopt when no change is due: no result is "T", or the note is
// already in the text. The second check keeps repeated printing from adding the note again. The
// list is searched for a whole element, so results must arrive trimmed, as alteracoesFicha
// delivers them.
std::optional<QString> observacaoComNota(const QString& observacao, const QStringList& resultados)
{
    if (!resultados.contains(QStringLiteral("T")))
        return std::nullopt;
    if (observacao.contains(kNotaNaoAutorizado))
        return std::nullopt;
    return observacao + kNotaNaoAutorizado;
}

// Computes the changes without applying them, so a caller can see what printing would alter. Exams
// already in the record and those newly added count alike; one "T" in either list is enough. An
// empty map means there is nothing to write.
QVariantMap alteracoesFicha(const OpenRecord& ficha)
{
    QStringList resultados;
    for (const OpenRecord::Exame& x : ficha.exames)
        resultados << x.resultado.trimmed();
    for (const OpenRecord::Exame& x : ficha.examesNovos)
        resultados << x.resultado.trimmed();
    QVariantMap m;
    if (const auto obs = observacaoComNota(ficha.valor(QStringLiteral("OBSERVACAO_ASO")).toString(), resultados))
        m.insert(QStringLiteral("OBSERVACAO_ASO"), *obs);
    return m;
}

// Applies the changes to the record in memory. The map is complete before the first define, so
// writing does not influence what is computed, and a record that needs no note is not touched.
void preparaFicha(OpenRecord& ficha)
{
    const QVariantMap m = alteracoesFicha(ficha);
    for (auto it = m.cbegin(); it != m.cend(); ++it)
        ficha.define(it.key(), it.value());
}

// Turns the stored row into positions for the record header. Each item has a line column ending in
// _L and a column one ending in _C; NOME, for example, reads NOME_L and NOME_C and places mNome. A
// column absent from the row reads as 0.
QVector<PosicaoObjeto> posicoesCabecalho(const QVariantMap& linha, bool variante30, bool variante31)
{
    const auto v = [&](const QString& coluna) { return linha.value(coluna).toInt(); };
    QVector<PosicaoObjeto> r;
    const auto par = [&](const char* item, const char* objeto) {
        const QString i = QString::fromLatin1(item);
        r.append({ QString::fromLatin1(objeto), double(v(i + QStringLiteral("_L"))),
            double(v(i + QStringLiteral("_C"))), {}, {} });
    };
    par("NOME", "mNome");
    par("MAE", "mMae");
    par("DATA_NASC_D", "mDia");
    par("DATA_NASC_M", "mMes");
    par("DATA_NASC_A", "mAno");
    par("IDADE", "mIdade");
    par("RG_CTPS", "mRG");
    par("NATURAL", "mNatural");
    par("SEXO_M", "mM");
    par("SEXO_F", "mF");
    par("FUNCAO", "mFuncao");
    par("SETOR", "mSetor");
    par("EMPRESA", "mCliente");
    par("DATA_EXAME_D", "mExDia");
    par("DATA_EXAME_M", "mExMes");
    par("DATA_EXAME_A", "mExAno");
    par("ADMISSIONAL", "mAdm");
    par("PERIODICO", "mPer");
    par("MUDANCA", "mMud");
    par("RETORNO", "mRet");
    par("DEMISSIONAL", "mDem");
    // Runs after the positions are in the list because it alters the entry already made for
    // mSetor. The other entries leave visibility undecided, so the template's own setting stands.
    if (variante30)
        for (PosicaoObjeto& x : r)
            if (x.objeto == QLatin1String("mSetor"))
                x.visivel = false;
    // The admission date: its own positions, or the mother's line beside the
    // birth-date columns, with the columns' difference signed.
    const bool admissao = variante30 || variante31;
    const char* adm[] = { "mDiaAdm", "mMesAdm", "mAnoAdm" };
    const auto p = ParametrosRegras::posicoesAdmissao(linha);
    // The three admission objects are listed in both cases and only their visibility depends on
    // the variants, so without either variant they are explicitly hidden. posicoesAdmissao must
    // give its entries in the order day, month, year, to match adm.
    for (int i = 0; i < 3; ++i)
        r.append({ QString::fromLatin1(adm[i]), double(p[i].linha), double(p[i].coluna), {}, admissao });
    // The phone on the birthplace's line, at the birth day's column.
    r.append({ QStringLiteral("mFone"), double(v(QStringLiteral("NATURAL_L"))),
        double(v(QStringLiteral("DATA_NASC_D_C"))), {}, {} });
    return r;
}

// Places both copies of the model-4 ASO from one set of stored positions. The pairs join the row's
// column prefix to the template's object name: DATA_NASC reads DATA_NASC_L and DATA_NASC_C and
// places DATANASC and DATANASC1.
QVector<PosicaoObjeto> posicoesAsoEspecifico4(const QVariantMap& linha)
{
    const auto v = [&](const QString& coluna) { return linha.value(coluna).toInt(); };
    static const QList<QPair<const char*, const char*>> itens
        = { { "NOME", "NOME" }, { "SEXO", "SEXO" }, { "DATA_NASC", "DATANASC" }, { "DOCUMENTO", "DOCUMENTO" },
              { "ESTADO_CIVIL", "ESTADOCIVIL" }, { "SETOR", "SETOR" }, { "FUNCAO", "FUNCAO" },
              { "DESC_EXAME", "TIPOEXAME" }, { "DATA_EXAME", "DATAEXAME" }, { "DATA_VALIDADE", "DATAVALIDADE" },
              { "RISCO", "RISCOS" }, { "EXAME_COMPL", "EXAMESCOMPL" }, { "MEDICO_EXAMINA", "MEDICOEXAMINADOR" },
              { "EMPRESA", "EMPRESA" }, { "OBS", "OBS" }, { "DATA_EXTENSO", "DATAEXTENSO" } };
    const int espaco = v(QStringLiteral("ESPACO_2_VIAS"));
    QVector<PosicaoObjeto> r;
    for (const auto& [item, objeto] : itens) {
        const QString i = QString::fromLatin1(item);
        const int linhaItem = v(i + QStringLiteral("_L"));
        const int coluna = v(i + QStringLiteral("_C"));
        const QString o = QString::fromLatin1(objeto);
        r.append({ o, double(linhaItem), double(coluna), {}, {} });
        // The first copy's name is the second's with "_1" for the name and a
        // trailing 1 for the others.
        const QString segunda = o == QLatin1String("NOME") ? QStringLiteral("NOME_1") : o + QLatin1Char('1');
        // Only the line differs between the copies: it is derived from the item's line and
        // ESPACO_2_VIAS, while the column is shared. Moving an item in the stored layout therefore
        // moves it on both copies.
        r.append({ segunda, double(ParametrosRegras::linhaSegundaVia(linhaItem, espaco)), double(coluna), {}, {} });
    }
    // These two take their numbers from here, not from the row, and name DOCUMENTO and DOCUMENTO1
    // as their reference objects. They are appended after the loop, so the entries of those two
    // objects come before them in the list.
    r.append({ QStringLiteral("CPFMA"), 0, 7, QStringLiteral("DOCUMENTO"), {} });
    r.append({ QStringLiteral("CPFMA1"), 0, 7, QStringLiteral("DOCUMENTO1"), {} });
    return r;
}

// Each mark is in the map from the start, so a template finds a value for it whatever the risks
// are. Several risks of one letter simply set the same mark again.
QVariantMap marcasRisco(const QVector<RiscoFicha>& riscos)
{
    QVariantMap m { { QStringLiteral("RiscoFisico"), false }, { QStringLiteral("RiscoBiologico"), false },
        { QStringLiteral("RiscoQuimico"), false }, { QStringLiteral("RiscoErgonomico"), false },
        { QStringLiteral("RiscoAcidente"), false } };
    bool naoHa = true;
    static const QHash<QString, QString> porLetra = { { QStringLiteral("F"), QStringLiteral("RiscoFisico") },
        { QStringLiteral("Q"), QStringLiteral("RiscoQuimico") },
        { QStringLiteral("B"), QStringLiteral("RiscoBiologico") },
        { QStringLiteral("E"), QStringLiteral("RiscoErgonomico") },
        { QStringLiteral("X"), QStringLiteral("RiscoAcidente") } };
    for (const RiscoFicha& r : riscos) {
        // Cleared by the presence of a risk, before its letter is looked up. A single risk with a
        // letter outside the table thus ticks no kind, yet RiscoNaoHa and RiscoAusente are false.
        naoHa = false;
        const QString campo = porLetra.value(r.idRisco.trimmed());
        if (!campo.isEmpty())
            m.insert(campo, true);
    }
    m.insert(QStringLiteral("RiscoNaoHa"), naoHa);
    m.insert(QStringLiteral("RiscoAusente"), naoHa);
    return m;
}

// Starts with all marks false and sets at most one. The code is compared as trimmed text, case
// included: " 1 " ticks TipoExamePer, while an empty or unlisted code ticks nothing.
// TipoExameSegundaVia has no code here and stays false.
QVariantMap marcasTipoExame(const QString& tipoExame)
{
    static const QList<QPair<QString, QString>> tipos = {
        { QStringLiteral("0"), QStringLiteral("TipoExameAdm") },
        { QStringLiteral("1"), QStringLiteral("TipoExamePer") },
        { QStringLiteral("2"), QStringLiteral("TipoExameMud") },
        { QStringLiteral("3"), QStringLiteral("TipoExameRet") },
        { QStringLiteral("4"), QStringLiteral("TipoExameDem") },
        { QStringLiteral("5"), QStringLiteral("TipoExameAva") },
        { QStringLiteral("6"), QStringLiteral("TipoExameEsp") },
        { QStringLiteral("7"), QStringLiteral("TipoExameAtestado") },
        { QStringLiteral("8"), QStringLiteral("TipoExameHomolog") },
        { QStringLiteral("9"), QStringLiteral("TipoExamePNE") },
        { QStringLiteral("A"), QStringLiteral("TipoExameAssessoria") },
        { QStringLiteral("P"), QStringLiteral("TipoExameAPR") },
    };
    QVariantMap m;
    for (const auto& [tipo, campo] : tipos)
        m.insert(campo, false);
    m.insert(QStringLiteral("TipoExameSegundaVia"), false);
    const QString t = tipoExame.trimmed();
    for (const auto& [tipo, campo] : tipos)
        if (t == tipo)
            m.insert(campo, true);
    return m;
}

// Exactly one of the two marks is true. The test is for "M" after trimming, and any other text, an
// empty one included, sets SexoFeminino.
QVariantMap marcasSexo(const QString& sexo)
{
    const bool masculino = sexo.trimmed() == QLatin1String("M");
    return { { QStringLiteral("SexoMasculino"), masculino }, { QStringLiteral("SexoFeminino"), !masculino } };
}

// Builds the text the QR code carries. Unless item selection is switched on with 1 or more, the
// clinic's stored QR_CODE_ASO text is returned unchanged. Otherwise the three-digit codes found in
// ITENS_MOSTRAR_QRCODE choose the lines, and their order is fixed by this code, not by the order
// of the codes in the parameter.
QString GeraQRCode(const Contexto& ctx)
{
    const Linha& g = ctx.parametrosGerais;
    if (inteiro(g, QStringLiteral("MOSTRAR_ITENS_CONF_QRCODE")) < 1)
        return g.value(QStringLiteral("QR_CODE_ASO")).toString();
    const QString chave = g.value(QStringLiteral("ITENS_MOSTRAR_QRCODE")).toString();
    const auto item = [&](const char* codigo) { return chave.contains(QString::fromLatin1(codigo)); };
    const QString fim = QStringLiteral("\r\n");
    // An invalid date gives an empty string, so the label still prints with nothing after it. The
    // year has two digits: 5 March 2024 becomes 05/03/24.
    const auto dt = [](const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yy")) : QString(); };
    QString s;
    const auto linha = [&](const char* codigo, const QString& texto) {
        if (item(codigo))
            s += texto + fim;
    };
    linha("014", QStringLiteral("Site: ") + texto(g, QStringLiteral("SITE_CLINICA")));
    linha("015", QStringLiteral("Email: ") + texto(g, QStringLiteral("EMAIL_CLINICA")));
    if (item("014") || item("015"))
        s += fim;
    linha("001", QStringLiteral("Empresa: ") + texto(ctx.cliente, QStringLiteral("RAZAO_SOCIAL")));
    linha("002", QStringLiteral("Colaborador: ") + texto(ctx.empregado, QStringLiteral("NOME")));
    linha("003", QStringLiteral("Setor: ") + texto(ctx.setor, QStringLiteral("DESCRICAO")));
    linha("004", QStringLiteral("Função: ") + texto(ctx.funcao, QStringLiteral("DESCRICAO")));
    linha("005", QStringLiteral("Data Nascimento: ") + dt(data(ctx.empregado, QStringLiteral("DATA_NASCIMENTO"))));
    // An empty CPF is kept away from formataCPF; the line then shows the label alone.
    const QString cpf = texto(ctx.empregado, QStringLiteral("CPF"));
    linha("006", QStringLiteral("CPF: ") + (cpf.isEmpty() ? QString() : Geral::formataCPF(cpf)));
    linha("007", QStringLiteral("Exame Ocupacional: ") + ctx.editor.tipoExameFicha);
    linha("008", QStringLiteral("Data Realização: ") + dt(data(ctx.ficha, QStringLiteral("DATA_EXAME"))));
    linha("009", QStringLiteral("Data Conclusão: ") + dt(data(ctx.ficha, QStringLiteral("DATA_CONCLUSAO"))));
    linha("010", QStringLiteral("Data Validade: ") + dt(data(ctx.ficha, QStringLiteral("DATA_RETORNO"))));
    // This break, like the two after the risk and exam blocks, is added whichever items are
    // selected, so the sections stay separated by the same breaks even when one is left out.
    s += fim;
    // Codes joined by "-", a line break after every `porLinha` codes.
    const auto bloco = [&](const QStringList& codigos, int porLinha, bool pontoSemCodigos) {
        // The last code ends with a full stop and is tested first, so a full row at the end gets
        // no extra break. With two per line, codes A, B, C give "A-B-", a break, then "C."; A and
        // B alone give "A-B.".
        for (int i = 0; i < codigos.size(); ++i) {
            s += codigos.at(i);
            if (i + 1 == codigos.size())
                s += QLatin1Char('.');
            else {
                s += QLatin1Char('-');
                if ((i + 1) % porLinha == 0)
                    s += fim;
            }
        }
        // An empty list still yields a line: the risks print a lone full stop, the exams only the
        // break.
        if (codigos.isEmpty() && pontoSemCodigos)
            s += QLatin1Char('.');
        s += fim;
    };
    if (item("011")) {
        s += QStringLiteral("RISCOS OCUPACIONAIS") + fim;
        QStringList codigos;
        for (const RiscoFicha& r : ctx.riscos)
            codigos << r.codESocial;
        bloco(codigos, 2, true);
    }
    s += fim;
    if (item("012")) {
        s += QStringLiteral("EXAMES COMPLEMENTARES") + fim;
        QStringList codigos;
        for (const ExameFicha& x : ctx.exames)
            codigos << x.codigoTabela27;
        bloco(codigos, 5, false);
    }
    s += fim;
    if (item("013"))
        s += QStringLiteral("Observações:") + fim + ctx.ficha.value(QStringLiteral("OBSERVACAO_ASO")).toString();
    return s;
}

} // namespace ImpressaoFicha
