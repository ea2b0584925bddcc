/*
 * Turns the answers of the print selection, the exam type, the parameters and the active variant
 * into an ordered list of print steps, and prepares the texts and values of the anamnesis record.
 * planoImpressao first settles a set of flags (record, ASO, header, one per form), then appends
 * steps in a fixed sequence, so the order of its rules decides both what prints and where. The
 * form table and the two run orders are static lists, built on first use and tied together by form
 * numbers starting at 1. The anamnesis functions work only on the rows and names passed in, with
 * empregadoAnamnese drawing on the document and marital-status helpers. Nothing here prints or
 * reads the database.
 */
#include "printing/DespachoImpressao.h"
#include "core/GeralTextos.h"

#include "core/Variantes.h"
#include "medical_record/EditorFicha.h"
#include "printing/FormulariosNumerados.h"

namespace ImpressaoFicha {

// The list is built once, on the first call, and the returned reference stays valid for the rest
// of the program.
const QVector<Formulario>& formularios()
{
    // A form's number is its position in this table, not the digits in its caption. Inserting or
    // moving a row therefore renumbers the forms after it, and the captions, both run orders, the
    // ticks in SelecaoImpressao and the fixed form 13 in planoImpressao would have to follow.
    static const QVector<Formulario> f = [] {
        const char* t[kFormularios][2] = { { "1. PPP", "TfrmRelatorioPPPDADOS" },
            { "2. Ficha de EPI", "TfrmRelatorioFICHAEPI" }, { "3. Ordem de Serviço", "TfrmRelatorioOrdemServico" },
            { "4. Autorização/Enc. Exames Clín. e/ou Compl.", "TfrmRelAutorizacao" },
            { "5. Espirometria Ocupacional", "frEspirometria" },
            { "6. Avaliação Audiométrica", "frAvaliacaoAudiologica" },
            { "7. Ficha de Eletroencefalograma", "frEletro" }, { "8. Acuidade Visual", "frxAcuidadeEso" },
            { "9. Autorização/Encaminhamento Exames Clínicos", "TfrmRelAutorizacaoClinico" },
            { "10. Recibo", "TfrmRelRecibo" }, { "11. Declaração de Comparecimento", "frDelcaracaoComparecimento" },
            { "12. Atestado de Aptidão Física", "frAtestadoAptidao" },
            { "13. Decl. Médica de Pessoas Com Deficiência (PCD)", "frxPNE_PCD" },
            { "14. Decl. de Realização da Aud; Referencial Semestral", "frDeclaracaoAudiometria" },
            { "15. Decl. de Ciëncia de Perda Auditiva - PA - TIMBRADO", "frDeclaracaoCienciaPerdaAuditiva" },
            { "16. Ficha de Avaliação Médica para Trabalho em Altura", "frFichaAvaliacaoMedTrabAltura" },
            { "17. Protocolo de realização de exames (Atendimento)", "frrelProtocoloRealizacao" },
            { "18. Avaliação do Equilíbrio", "frTesteEquilibrio" }, { "19. Ficha de EPWORTH", "frEPWORTH" },
            { "20. Pedido de Exame", "TfrmRelPedidoExame" }, { "21. Ficha de Otometria", "frFichaOtometris" },
            { "22. Relatório Médico", "frRelatorioMedico" },
            { "23. Laudo Médico para Exame Toxicológico", "frxLaudoExameToxicologico" },
            { "24. Ficha de Exame de Audiometria (Anamnese)", "frxFichaExameAudiometria" },
            { "25. Ficha de Avaliação Psicossocial", "frxAvaliacaoPsicossocial" },
            { "26. Teste de Dinamometria", "frxTesteDinamometria" },
            { "27. Ficha de Avaliação Médica - Biopsicossocial", "frxFichaAvaliacaoMedBioPsicosocial" },
            { "28. Exames Entregues", "TfrmAsoExamesEntregues" },
            { "29. Teste Ishihara (Daltonismo)", "frTesteIshihara" },
            { "30. Teste de Fadiga e Sonolencia", "frTesteFadigaSonolencia" },
            { "31. Teste de Horne Sotberg - Cronotipo", "frTesteHorneSotberg" },
            { "32. Teste SRQ 20 - Self Report Questionnaire", "frxTesteSQR20" },
            { "33. Ficha de Avaliação Psicossocial - Modelo 2", "frxAvaliacaoPsicossocial_2" },
            { "34. Teste Olfato", "frxTesteOlfato" }, { "35. Avaliação Psicológica", "frxAvaliacaoPsicologica" },
            { "36. Avaliação Clínica para Curso de  Reciclagem (VGILANTE)", "frxAvaliacaoClinicaCursoReciclagem" },
            { "37. Atestado de Saúde Física e Mental", "frAtestadoSaudeFisicaMental" },
            { "38. Dinamometria Manual", "frxDinamometriaManual" },
            { "39. Questionário de Epilepsia", "frxQuestionarioEpilepsia" },
            { "40. Encaminhamento a UBS", "frxRelEncaminhamentoUBS" },
            { "41. Receiturario (Controle Especial)", "frxReceituarioControleEspecial" },
            { "42. Avaliação Vocal", "frxAvaliacaoVocal" },
            { "43. Ped. Exame, Receituario, outros. (A4)", "frxPedicoExameOutros" },
            { "44. Ped. Exame, Receituario, outros. (A5 - meia folha)", "frxPedicoExameOutrosA5" },
            { "45. Laudo Psicológico", "frxLaudoPsicologico" },
            { "46.  Ficha de Avaliação Psicossocial - Modelo 3 (SQR 20)", "frxAvaliacaoPsicossocial_3" } };
        QVector<Formulario> v;
        // Captions hold accented letters and are decoded as UTF-8; the print names are plain
        // ASCII, for which Latin-1 is enough. Row 0 becomes form 1.
        for (int i = 0; i < kFormularios; ++i)
            v.push_back({ i + 1, QString::fromUtf8(t[i][0]), QString::fromLatin1(t[i][1]) });
        return v;
    }();
    return f;
}

// Together with ordemFormulariosDepois this names each form from 1 to 46 exactly once. A number in
// neither list would never print even when ticked, one in both would print twice, and one outside
// 1 to 46 would index past the tick array in planoImpressao.
const QVector<int>& ordemFormulariosAntes()
{
    static const QVector<int> o = [] {
        QVector<int> v;
        for (int n = 1; n <= 23; ++n)
            v << n;
        // Forms 24 and 25 run after 28, so caption order and run order differ here.
        v << 26 << 27 << 28 << 24 << 25;
        return v;
    }();
    return o;
}

const QVector<int>& ordemFormulariosDepois()
{
    static const QVector<int> o = [] {
        // Form 36 comes before 35; from 37 on the order is numeric again.
        QVector<int> v { 29, 30, 31, 32, 33, 34, 36, 35 };
        for (int n = 37; n <= 46; ++n)
            v << n;
        return v;
    }();
    return o;
}

namespace {

using Tipo = PassoImpressao::Tipo;

// Builds one step; formulario stays 0 for everything that is not a numbered form. The title is not
// part of the equality of two steps, so plans that differ only in titles compare equal.
PassoImpressao passo(Tipo t, const QString& impressao, const QString& titulo = QString(), int formulario = 0)
{
    PassoImpressao p;
    p.tipo = t;
    p.impressao = impressao;
    p.titulo = titulo;
    p.formulario = formulario;
    return p;
}

} // namespace

// Later rules overwrite earlier ones, so their order matters: the ticks, then the exam type, then
// the fitness certificate, and for the header the homologation last. Example: type "9" with
// nothing ticked, IMPRIMIR_CABECALHO_NO_PNE 0 and no homologation gives a single step, form 13.
QVector<PassoImpressao> planoImpressao(const EntradasDespacho& e)
{
    const QString& tipo = e.tipoExame;
    const Variantes& v = e.variantes;
    bool ficha = false, aso = false, cabecalho = false;
    std::array<bool, kFormularios> forms {};
    // For a type with a print grid, a missing selection means an empty plan, before any type rule
    // can add a step. For the other types the ticks are ignored even if a selection is present,
    // and the flags start out false.
    if (EditorFicha::ProcessaTipoExame(tipo, QStringLiteral("mostrar grade de impressão"))) {
        if (!e.selecao)
            return {};
        ficha = e.selecao->ficha;
        aso = e.selecao->aso;
        cabecalho = e.selecao->cabecalho;
        forms = e.selecao->formularios;
    }
    // The type rules.
    if (tipo == QLatin1String("8") || tipo == QLatin1String("A"))
        cabecalho = true;
    else if (tipo == QLatin1String("5"))
        cabecalho = e.avaliacaoClinicaNaoImprimir < 1;
    else if (tipo == QLatin1String("9")) {
        // Unlike type "5", this can only switch the header on; with 0 the tick stands.
        if (e.imprimirCabecalhoNoPNE > 0)
            cabecalho = true;
        // Forces form 13, the disability declaration, whatever was ticked; the array counts from
        // 0.
        forms[13 - 1] = true;
    }
    QVector<PassoImpressao> p;
    const bool aptidao = tipo == QLatin1String("7");
    // The fitness certificate as a document of its own goes ahead of everything else in the run.
    // When Variante30 and Variante27 are both active, Variante30 wins.
    if (aptidao && !e.aptidaoFisicaTipoAso)
        p << passo(Tipo::AtestadoAptidao,
            v.ativa(V::V30)       ? QStringLiteral("frRelatorioAtestadoAptidaoVariante30")
                : v.ativa(V::V27) ? QStringLiteral("frRelatorioAtestadoAptidaoVariante27")
                                  : QStringLiteral("frRelatorioAtestadoAptidao"),
            QStringLiteral("Atestado Aptidão Física"));
    // Without complementary exams the plan of these two types is this one step: the certificate
    // above belongs to type "7" only, so the list is still empty here, and the return drops every
    // ticked printout.
    if ((tipo == QLatin1String("6") || tipo == QLatin1String("R")) && !e.temExamesComplementares) {
        p << passo(Tipo::SemExames, QString());
        return p;
    }
    if (ficha)
        p << passo(Tipo::Ficha, QStringLiteral("frAnamnese"), QStringLiteral("Ficha Médica"));
    // The other form of the fitness certificate: it switches the ASO on, ticked or not, and takes
    // the ASO's place after the record instead of the front of the run.
    if (aptidao && e.aptidaoFisicaTipoAso)
        aso = true;
    if (aso)
        p << passo(Tipo::Aso, QString(), QStringLiteral("ASO - Atestado de Saúde Ocupacional"));
    if (aptidao && (v.ativa(V::V34) || v.ativa(V::V23)))
        cabecalho = true;
    // Must stay the last header rule: a visible homologation page overrides the ticks and all type
    // rules above, printing the header unless Variante31 is active.
    if (e.homologacaoVisivel)
        cabecalho = !v.ativa(V::V31);
    if (cabecalho)
        p << passo(Tipo::Cabecalho, QString(), QStringLiteral("Ficha Médica - Cabeçalho"));
    // Runs without a selection can still hold a forced form, so the form lookup gets a default
    // selection with every option off.
    const SelecaoImpressao selecao = e.selecao.value_or(SelecaoImpressao {});
    // Appends the ticked forms in the given order. Name and title come from impressaoFormulario,
    // which takes the variant and the selection's options into account, and not from the table in
    // formularios.
    const auto numerados = [&](const QVector<int>& ordem) {
        for (int n : ordem)
            if (forms[n - 1]) {
                const ImpressaoFormulario f = impressaoFormulario(n, v, selecao, e.tipo2Eletroencefalograma);
                p << passo(Tipo::Formulario, f.nome, f.titulo, n);
            }
    };
    numerados(ordemFormulariosAntes());
    // The homologation certificate sits between the two groups of forms, which is why the run
    // order is split in two lists.
    if (e.homologacaoVisivel)
        p << passo(Tipo::AtestadoHomologacao,
            v.ativa(V::V27) ? QStringLiteral("frRelatorioAtestHomoVariante27") : QStringLiteral("frRelatorioAtestHomo"),
            QStringLiteral("ATESTADO DE HOMOLOGAÇÃO"));
    numerados(ordemFormulariosDepois());
    return p;
}

// Only the first document present is shown, in the order RG, CPF, CTPS; a value of blanks counts
// as absent.
QString documentoEmpregado(const QVariantMap& e)
{
    const auto t = [&](const char* c) { return e.value(QLatin1String(c)).toString().trimmed(); };
    if (!t("RG").isEmpty())
        return QStringLiteral("RG: ") + Geral::JuntaPartes(t("RG"), { { QStringLiteral(" -"), t("RG_ORGAO_EXPEDIDOR") } });
    const QString cpf = t("CPF");
    if (!cpf.isEmpty()) {
        QString m;
        const QString modelo = QStringLiteral("###.###.###-##");
        int i = 0;
        // Each # takes the next character of the CPF and the other mask characters are copied, so
        // "12345678901" becomes "123.456.789-01". Characters beyond the eleventh are dropped.
        for (const QChar c : modelo) {
            // Testing before the mask character is copied keeps a short value from ending in a
            // separator: "123" stays "123", not "123.".
            if (i >= cpf.size())
                break;
            m += c == QLatin1Char('#') ? cpf.at(i++) : c;
        }
        return QStringLiteral("CPF: ") + m;
    }
    if (!t("CTPS").isEmpty())
        return QStringLiteral("CTPS: ") + t("CTPS");
    return {};
}

QString estadoCivil(const QString& codigo)
{
    static const char* textos[]
        = { "Solteiro(a)", "Casado(a)", "Viúvo(a)", "Separado(a)", "Divorciado(a)", "União Estável" };
    bool ok = false;
    const QString c = codigo.trimmed();
    // Only a single character is converted; for any other length ok stays false, so "01" and "12"
    // give an empty text. "0" and "7" convert but fail the range test below, which also guards the
    // array index.
    const int n = c.size() == 1 ? c.toInt(&ok) : 0;
    return ok && n >= 1 && n <= 6 ? QString::fromUtf8(textos[n - 1]) : QString();
}

// Always yields fourteen sections; a missing or null column leaves the text empty but keeps its
// title. Titles and columns are paired by position, so reordering the titles would put texts under
// the wrong heading.
QVector<SecaoAnamnese> secoesAnamnese(const QVariantMap& ficha)
{
    static const char* titulos[14] = { "Queixa Ocupacional", "Funções Anteriores", "Doenças Pregressas",
        "Antecedentes Familiares", "Cabeça/Pescoço", "Aparelho Circulatório/Respiratório",
        "Aparelho Digestivo/Genitourinário", "Aparelho Genitourinário", "Aparelho Ósteo-Muscular",
        "Aparelho Respiratório", "Membros Inferiores", "Fraturas/Luxações", "Sistema Nervoso", "Conclusão" };
    QVector<SecaoAnamnese> s;
    // The number is padded to two digits to match the column names: i = 0 reads FICHA_MEMO01 and i
    // = 9 reads FICHA_MEMO10.
    for (int i = 0; i < 14; ++i)
        s.push_back({ i + 1, QString::fromUtf8(titulos[i]),
            ficha.value(QStringLiteral("FICHA_MEMO%1").arg(i + 1, 2, 10, QLatin1Char('0'))).toString() });
    return s;
}

// f is the medical record's row and e the employee's; both have the same type, as do the four
// names after them, so swapped arguments would still compile.
QVariantMap empregadoAnamnese(const QVariantMap& f, const QVariantMap& e, const QString& funcao, const QString& setor,
    const QString& cliente, const QString& cidadeNatural)
{
    const auto t = [&](const char* c) { return e.value(QLatin1String(c)).toString().trimmed(); };
    QVariantMap r;
    r.insert(QStringLiteral("DataNascimento"), e.value(QStringLiteral("DATA_NASCIMENTO")).toDate());
    r.insert(QStringLiteral("DataExame"), f.value(QStringLiteral("DATA_EXAME")).toDate());
    r.insert(QStringLiteral("IdEmpregado"), e.value(QStringLiteral("CODIGO")).toInt());
    r.insert(QStringLiteral("Nome"), t("NOME"));
    r.insert(QStringLiteral("NomeFuncao"), funcao);
    r.insert(QStringLiteral("NomeSetor"), setor);
    r.insert(QStringLiteral("NomeCli"), cliente);
    r.insert(QStringLiteral("Documento"), documentoEmpregado(e));
    const QString sexo = t("SEXO");
    // Any other stored value becomes an empty text instead of being passed on.
    r.insert(QStringLiteral("Sexo"), sexo == QLatin1String("F") || sexo == QLatin1String("M") ? sexo : QString());
    r.insert(QStringLiteral("EstadoCivil"), estadoCivil(t("ESTADO_CIVIL")));
    r.insert(QStringLiteral("Natural"), cidadeNatural);
    r.insert(QStringLiteral("Mae"), t("MAE"));
    // Null or missing measurements become 0. The same two values go into the row and into the IMC
    // calculation, so the printed index matches the printed weight and height.
    const double peso = f.value(QStringLiteral("ANA_PESO")).toDouble();
    const double altura = f.value(QStringLiteral("ANA_ALTURA")).toDouble();
    r.insert(QStringLiteral("Peso"), peso);
    r.insert(QStringLiteral("Altura"), altura);
    r.insert(QStringLiteral("PAx"), f.value(QStringLiteral("ANA_PRESSAO_X")).toDouble());
    r.insert(QStringLiteral("PAy"), f.value(QStringLiteral("ANA_PRESSAO_Y")).toDouble());
    r.insert(QStringLiteral("FC"), f.value(QStringLiteral("ANA_FREQUENCIA_CARDIACA")).toDouble());
    r.insert(QStringLiteral("IMC"), EditorFicha::CalculaIMC(peso, altura).rotulo);
    r.insert(QStringLiteral("Telefone"), t("TELEFONE"));
    return r;
}

} // namespace ImpressaoFicha
