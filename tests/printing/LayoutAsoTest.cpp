// The ASO's per-record decisions as values: the layout plan, the aptitude
// texts, the not-authorised note, the positions of the pre-printed layouts,
// the check-mark flags and the QR text.

#include "printing/LayoutAso.h"

#include <gtest/gtest.h>

using namespace ImpressaoFicha;

namespace {

// An object the plan does not mention and one it mentions without a visibility both come back as
// nullopt. Comparing the result with false therefore demands an explicit decision to hide; a
// missing entry fails the comparison.
std::optional<bool> visivel(const PlanoLayout& p, const char* modelo, const char* objeto)
{
    return p.modelo(QString::fromLatin1(modelo)).objetos.value(QString::fromLatin1(objeto)).visivel;
}

TEST(LayoutAsoPlano, TheFixedMarksFollowEachRecordOnEverySixA4Layouts)
{
    struct Caso {
        bool restricoes, inapto, altura;
    };
    // A record with the marks, then the next without them: nothing carries over.
    for (const Caso c : { Caso { true, false, false }, Caso { false, false, false }, Caso { false, true, true },
             Caso { true, true, true } }) {
        // The input is new for each case, so a mark left over from the case before could only come
        // from state kept inside planoLayout.
        EntradaLayout e;
        e.aptoComRestricoes = c.restricoes;
        e.inaptoTemporariamente = c.inapto;
        e.aptoAlturaFixo = c.altura;
        const PlanoLayout p = planoLayout(e);
        for (const QString& m : seisLayoutsA4())
            for (int i = 1; i <= 3; ++i) {
                // Joins the base name and the copy number, so "cbInaptoTemp" with copy 2 looks up
                // cbInaptoTemp2. The result stays optional: a mark that is off must be planned as
                // false, not just left out, or the template's own visibility would stand.
                const auto ver = [&](const char* base) {
                    return p.modelo(m).objetos.value(QString::fromLatin1(base) + QString::number(i)).visivel;
                };
                SCOPED_TRACE(m.toStdString() + " " + std::to_string(i));
                EXPECT_EQ(ver("cbAptoRestricoes"), c.restricoes);
                EXPECT_EQ(ver("mAptoRestricoes"), c.restricoes);
                EXPECT_EQ(ver("cbInaptoTemp"), c.inapto);
                EXPECT_EQ(ver("mInaptoTemp"), c.inapto);
                EXPECT_EQ(ver("cbAptoAltura"), c.altura);
                EXPECT_EQ(ver("mAptoAltura"), c.altura);
            }
    }
}

TEST(LayoutAsoPlano, TheStatementAboveTheExams)
{
    const QString semExames6 = QStringLiteral("Exames Complementares inexistentes para a função");
    const QString semExames5 = QStringLiteral("Exames Complementares a critério médico");
    struct Caso {
        int mensagem;
        QStringList exames;
        QString texto;
    };
    // Codes 5 and 6 replace the usual statement when the exam list is empty. One exam under code 6
    // brings the NR7 text back, and codes 0 and 7 keep that text even with no exams.
    for (const Caso& c : { Caso { 6, {}, semExames6 }, Caso { 6, { QStringLiteral("HEMOGRAMA") }, kEmCumprimentoNR7 },
             Caso { 5, {}, semExames5 }, Caso { 0, {}, kEmCumprimentoNR7 }, Caso { 7, {}, kEmCumprimentoNR7 } }) {
        EntradaLayout e;
        e.mensagemSemExames = c.mensagem;
        e.exames = c.exames;
        const PlanoLayout p = planoLayout(e);
        // The statement must be the same on all three copies of a layout, so each numbered object
        // is checked.
        for (const QString& m : seteLayoutsA4())
            for (const char* o : { "mCumprimento1", "mCumprimento2", "mCumprimento3" })
                EXPECT_EQ(p.modelo(m).objetos.value(QString::fromLatin1(o)).texto, c.texto)
                    << m.toStdString() << " " << c.mensagem;
    }
    // The two spaces before "submeteu-se" are part of the expected text; tidying the constant to a
    // single space fails here.
    EXPECT_TRUE(kEmCumprimentoNR7.contains(QStringLiteral("acima  submeteu-se")));
}

TEST(LayoutAsoPlano, RiskCountQrOrLogoStillValidExamsAndProtocol)
{
    // The first half sets the risk count one above the limit and leaves trocarQRCodePorLogo at its
    // default. The second half changes the same input, so what is not reassigned there, such as
    // mostrarEmDia = 1, still applies.
    EntradaLayout e;
    e.riscos = 15;
    e.tipoExame = QStringLiteral("PERIÓDICO");
    e.exames = { QStringLiteral("AUDIOMETRIA"), QStringLiteral("HEMOGRAMA") };
    e.mostrarEmDia = 1;
    e.examesEmDia = 2;
    PlanoLayout p = planoLayout(e);
    EXPECT_TRUE(p.riscosAcimaDe14);
    EXPECT_EQ(visivel(p, "frxAsoA4Padrao", "QRCode2"), true);
    EXPECT_EQ(visivel(p, "frxAsoA4Padrao_1_Coluna_VarianteB", "ImgSupDir3"), false);
    // The band of still valid exams hangs from a different parent in each model: from
    // ExamesComplementares2 here, from Footer1 in the one-column model below. The number at the
    // end keeps parent and child on the same copy.
    EXPECT_EQ(p.modelo(QStringLiteral("frxAsoA4Padrao")).filhas.value(QStringLiteral("ExamesComplementares2")),
        QStringLiteral("FilhaEmDia2"));
    EXPECT_EQ(p.modelo(QStringLiteral("frxAsoA4Padrao_1_Coluna")).filhas.value(QStringLiteral("Footer1")),
        QStringLiteral("FilhaEmDia1"));
    // The protocol lists the exam type first and then the exams, numbered from 1: PERIÓDICO,
    // AUDIOMETRIA, HEMOGRAMA. The size is asserted because the lines below index the list and must
    // not run past its end.
    ASSERT_EQ(p.protocolo.size(), 3);
    EXPECT_EQ(p.protocolo[0].item, 1);
    EXPECT_EQ(p.protocolo[0].tipoExame, QStringLiteral("PERIÓDICO"));
    EXPECT_EQ(p.protocolo[2].item, 3);
    EXPECT_EQ(p.protocolo[2].tipoExame, QStringLiteral("HEMOGRAMA"));

    // 14 risks is the last count that does not raise the flag; 15 above is the first that does.
    e.riscos = 14;
    // The QR code and the logo are alternatives: this switch hides QRCode2 and shows ImgSupDir3,
    // the reverse of the first half.
    e.trocarQRCodePorLogo = 1;
    // mostrarEmDia is still 1, so it is the count of zero alone that removes the child band.
    e.examesEmDia = 0;
    p = planoLayout(e);
    EXPECT_FALSE(p.riscosAcimaDe14);
    EXPECT_EQ(visivel(p, "frxAsoA4Padrao", "QRCode2"), false);
    EXPECT_EQ(visivel(p, "frxAsoA4Padrao_1_Coluna_VarianteB", "ImgSupDir3"), true);
    // No child band: the band's link is cleared, not left from another record.
    EXPECT_TRUE(p.modelo(QStringLiteral("frxAsoA4Padrao")).filhas.contains(QStringLiteral("ExamesComplementares2")));
    // An empty string is also what value() gives for a missing key, so this line proves a cleared
    // link only together with the contains check before it.
    EXPECT_EQ(
        p.modelo(QStringLiteral("frxAsoA4Padrao")).filhas.value(QStringLiteral("ExamesComplementares2")), QString());
}

TEST(LayoutAsoPlano, ARecordWithoutRisksSaysSoUnderTheRisksTitle)
{
    struct Caso {
        int riscos;
        bool naoMostrar;
        bool ausencia;
    };
    // The absence band needs both conditions: no risks and the suppressing flag off. Of the four
    // cases just the first, 0 risks with the flag false, meets them.
    for (const Caso c :
        { Caso { 0, false, true }, Caso { 1, false, false }, Caso { 0, true, false }, Caso { 15, false, false } }) {
        EntradaLayout e;
        e.riscos = c.riscos;
        e.ausenciaRiscosNaoMostrar = c.naoMostrar;
        const PlanoLayout p = planoLayout(e);
        for (const QString& m : layoutsA4ComRiscos())
            for (int i = 1; i <= 3; ++i) {
                SCOPED_TRACE(m.toStdString() + " " + std::to_string(i) + " riscos " + std::to_string(c.riscos));
                const QString cabecalho = QStringLiteral("Cabecalho%1").arg(i);
                // Copy 2, for example, links Cabecalho2 to RiscosAusentes2 when the absence is to
                // be stated, and to an empty name otherwise.
                EXPECT_EQ(p.modelo(m).filhas.value(cabecalho),
                    c.ausencia ? QStringLiteral("RiscosAusentes%1").arg(i) : QString());
            }
    }
    // The aliases of the A4 model are planned under their own names.
    EXPECT_TRUE(layoutsA4ComRiscos().contains(QStringLiteral("frxAsoA4PadraoVariante33")));
    EXPECT_TRUE(layoutsA4ComRiscos().contains(QStringLiteral("frxAsoA4Padrao_1_Coluna_Variante23")));
}

TEST(LayoutAsoPlano, HiddenESocialCodesMoveTheirNeighboursOntoThem)
{
    EntradaLayout e;
    e.ocultarCodESocial = true;
    const PlanoLayout p = planoLayout(e);
    const PlanoModelo um = p.modelo(QStringLiteral("frxAsoA4Padrao_1_Coluna"));
    // The description does not get a fixed number: leftDe names the object whose left edge it
    // takes, so it follows the template if that title is moved there.
    EXPECT_EQ(um.objetos.value(QStringLiteral("DescRisco")).leftDe, QStringLiteral("l_titulo_eSocial"));
    EXPECT_EQ(um.objetos.value(QStringLiteral("l_codigo_eSocial")).visivel, false);
    EXPECT_EQ(visivel(p, "frxAsoA4Padrao", "AsoPadraoCodeSocial"), false);
    // No value here means the plan takes no decision on this object for VarianteC, which differs
    // from planning it as visible.
    EXPECT_FALSE(visivel(p, "frxAsoA4PadraoVarianteC", "AsoPadraoCodeSocial").has_value());
    // Shown: nothing is moved, every object keeps the template's design.
    const PlanoLayout mostrado = planoLayout(EntradaLayout {});
    // The check is on the key itself, since an entry with empty fields would still read as "no
    // change" through value().
    EXPECT_FALSE(
        mostrado.modelo(QStringLiteral("frxAsoA4Padrao_1_Coluna")).objetos.contains(QStringLiteral("DescRisco")));
}

TEST(LayoutAsoPlano, VariantColumnsAndCheckBoxesOnlyForTheirInstallation)
{
    EntradaLayout e;
    // The variant is chosen by a text such as VARIANTE_A in the first argument. The input is
    // reused with another variant twice below, and the plan has to be built again after each
    // change.
    e.variantes = Variantes::deTextos(QStringLiteral("VARIANTE_A"), QString());
    PlanoLayout p = planoLayout(e);
    const PlanoModelo a = p.modelo(QStringLiteral("frxAsoA4PadraoVarianteA"));
    EXPECT_EQ(a.objetos.value(QStringLiteral("mExameOcupacional2")).largura, 725.18);
    // The plan carries the bracketed name as it stands, not a date; no exam date is given in this
    // input.
    EXPECT_EQ(a.objetos.value(QStringLiteral("DataConclusao3")).texto, QStringLiteral("[Data_Exame]"));
    EXPECT_EQ(p.modelo(QStringLiteral("frAnamnese")).objetos.value(QStringLiteral("mFichaMedica")).largura, 692);
    EXPECT_EQ(p.modelo(QStringLiteral("frRelatorioAso")).objetos.value(QStringLiteral("mDescSetor1")).largura, 450);
    // This also passes when the plan has no CheckBox1 entry, as value() then gives a default
    // object. What is fixed here is that nothing is unlinked under VARIANTE_A.
    EXPECT_FALSE(p.modelo(QStringLiteral("frRelatorioAso")).objetos.value(QStringLiteral("CheckBox1")).desvincula);

    e.variantes = Variantes::deTextos(QStringLiteral("VARIANTE_E"), QString());
    p = planoLayout(e);
    // The width set under VARIANTE_A must disappear from the plan with another variant, even
    // though the model asked for is still the same one.
    EXPECT_FALSE(
        p.modelo(QStringLiteral("frxAsoA4PadraoVarianteA")).objetos.contains(QStringLiteral("mExameOcupacional2")));
    EXPECT_TRUE(p.modelo(QStringLiteral("frRelatorioAso")).objetos.value(QStringLiteral("CheckBox6")).desvincula);
    EXPECT_TRUE(p.modelo(QStringLiteral("frxAsoA4Padrao")).objetos.value(QStringLiteral("CheckBox7")).desvincula);
    // On the A4 model CheckBox7 is unlinked but CheckBox4 is not, so the unlinking does not cover
    // the whole run of boxes.
    EXPECT_FALSE(p.modelo(QStringLiteral("frxAsoA4Padrao")).objetos.value(QStringLiteral("CheckBox4")).desvincula);

    e.variantes = Variantes::deTextos(QStringLiteral("VARIANTE_C"), QString());
    p = planoLayout(e);
    // The same object has a width of 692 under VARIANTE_A and 609.07 here, where the mPasta object
    // is shown as well.
    EXPECT_EQ(p.modelo(QStringLiteral("frAnamnese")).objetos.value(QStringLiteral("mFichaMedica")).largura, 609.07);
    EXPECT_EQ(visivel(p, "frAnamnese", "mPasta"), true);
}

TEST(LayoutAsoAptidao, EveryTextFollowsItsBoxTheDisabilityDeclarationIncluded)
{
    EntradaLayout e;
    e.pne = true;
    e.equilibrio = true;
    e.aptoParaDemissao = true;
    TextosAptidao t = textosAptidao(e);
    // This declaration is a sentence of its own and has no leading " - ", unlike the two aptitude
    // texts below.
    EXPECT_EQ(t.pne, QStringLiteral("PESSOAS COM DEFICIÊNCIA CONFORME LEI NR. 13.146 DE 6 DE JULHO DE 2015."));
    EXPECT_EQ(t.equilibrio, QStringLiteral(" - APTO NO EXAME DE TESTE DE EQUILÍBRIO ROMBERG"));
    EXPECT_EQ(t.aptoParaDemissao, QStringLiteral(" - APTO PARA DEMISSÃO."));
    // A box left unticked gives an empty text even while others in the same record are ticked.
    EXPECT_TRUE(t.maquinasMoveis.isEmpty());
    // The next record without the boxes: every text empty, the declaration too.
    t = textosAptidao(EntradaLayout {});
    EXPECT_TRUE(t.pne.isEmpty());
    EXPECT_TRUE(t.equilibrio.isEmpty());
    // planoLayout carries the aptitude texts too, so they must be empty in the plan as well as
    // when textosAptidao is called directly.
    EXPECT_TRUE(planoLayout(EntradaLayout {}).aptidao.pne.isEmpty());
}

TEST(LayoutAsoNota, TheNotAuthorisedNoteIsAddedOnce)
{
    const QString nota = kNotaNaoAutorizado;
    // The leading space belongs to the note: it is appended directly to the remark with no
    // separator added. With an empty remark the result is the note alone, space included.
    EXPECT_EQ(nota, QStringLiteral(" (*)EXAMES NÃO AUTORIZADOS (pelo empregador)"));
    struct Caso {
        QString obs;
        QStringList resultados;
        std::optional<QString> esperado;
    };
    // A result "T" asks for the note, while "N", "A" and an empty one do not. nullopt means there
    // is nothing to change, either because no exam has "T" or because the remark already holds the
    // note.
    for (const Caso& c : {
             Caso { QStringLiteral("SEM RESTRIÇÕES."), { QStringLiteral("N"), QStringLiteral("T") },
                 QStringLiteral("SEM RESTRIÇÕES.") + nota },
             Caso { QString(), { QStringLiteral("T") }, nota },
             Caso { QStringLiteral("SEM RESTRIÇÕES.") + nota, { QStringLiteral("T") }, std::nullopt },
             Caso { QStringLiteral("X"), { QStringLiteral("N"), QStringLiteral("A"), QString() }, std::nullopt },
         })
        EXPECT_EQ(observacaoComNota(c.obs, c.resultados), c.esperado) << c.obs.toStdString();
    // Two saves in a row: the second finds the note and adds nothing.
    const QString primeira = *observacaoComNota(QStringLiteral("OBS"), { QStringLiteral("T") });
    EXPECT_FALSE(observacaoComNota(primeira, { QStringLiteral("T") }).has_value());
}

TEST(LayoutAsoPosicoes, TheModel4SecondCopyAndTheHeaderAdmissionDate)
{
    // Looks an object up by name in the list of positions and returns a copy of the first match.
    const auto acha = [](const QVector<PosicaoObjeto>& l, const char* nome) {
        for (const PosicaoObjeto& p : l)
            if (p.objeto == QLatin1String(nome))
                return p;
        // ADD_FAILURE does not stop the test, so a missing object is reported by name and the
        // default position returned lets the remaining checks run.
        ADD_FAILURE() << nome;
        return PosicaoObjeto {};
    };
    struct Caso {
        int espaco;
        double topSegunda;
    };
    // The second copy sits at the first copy's top plus the stored spacing plus 397: 488 for
    // spacing 0, 630 for 142 and 468 for -20. A negative spacing is accepted and pulls the copy
    // up.
    for (const Caso c : { Caso { 0, 91 + 397 }, Caso { 142, 91 + 142 + 397 }, Caso { -20, 91 - 20 + 397 } }) {
        // In the stored row a name ending in _L gives the top and one ending in _C gives the left,
        // so NOME_L 91 and NOME_C 170 put the name at left 170, top 91.
        const auto l = posicoesAsoEspecifico4(
            { { "NOME_L", 91 }, { "NOME_C", 170 }, { "DOCUMENTO_L", 128 }, { "ESPACO_2_VIAS", c.espaco } });
        EXPECT_EQ(acha(l, "NOME").top, 91);
        EXPECT_EQ(acha(l, "NOME").left, 170);
        EXPECT_EQ(acha(l, "NOME_1").top, c.topSegunda);
        EXPECT_EQ(acha(l, "NOME_1").left, 170);
        EXPECT_EQ(acha(l, "DOCUMENTO1").top, 128 + c.espaco + 397);
        // This object is placed relative to another by name, so its place follows DOCUMENTO1
        // instead of a stored column.
        EXPECT_EQ(acha(l, "CPFMA1").aDireitaDe, QStringLiteral("DOCUMENTO1"));
    }

    // No admission positions: the mother's line, the columns' difference
    // signed (month column left of the day column here).
    QVariantMap cab { { "MAE_L", 139 }, { "DATA_NASC_D_C", 613 }, { "DATA_NASC_M_C", 580 }, { "DATA_NASC_A_C", 643 },
        { "NATURAL_L", 116 }, { "NOME_L", 90 }, { "NOME_C", 68 } };
    auto h = posicoesCabecalho(cab, false, false);
    EXPECT_EQ(acha(h, "mDiaAdm").top, 139);
    EXPECT_EQ(acha(h, "mDiaAdm").left, 574);
    // The 33 is the gap between the day and month columns, 613 - 580. The month lands at 580 - 33
    // - 14 = 533 and the year at 643 - 33 - 16 = 594; dropping the sign of the gap would shift
    // both.
    EXPECT_EQ(acha(h, "mMesAdm").left, 580 - 33 - 14);
    EXPECT_EQ(acha(h, "mAnoAdm").left, 643 - 33 - 16);
    EXPECT_EQ(acha(h, "mAnoAdm").visivel, false);
    EXPECT_EQ(acha(h, "mNome").top, 90);
    EXPECT_EQ(acha(h, "mFone").top, 116);
    EXPECT_EQ(acha(h, "mFone").left, 613);
    // With the second argument false the sector's visibility is left undecided. The next call
    // passes true, which shows the admission date and hides the sector.
    EXPECT_FALSE(acha(h, "mSetor").visivel.has_value());
    h = posicoesCabecalho(cab, true, false);
    EXPECT_EQ(acha(h, "mMesAdm").visivel, true);
    EXPECT_EQ(acha(h, "mSetor").visivel, false);
    cab.insert(QStringLiteral("DATA_ADM_M_L"), 300);
    cab.insert(QStringLiteral("DATA_ADM_M_C"), 20);
    h = posicoesCabecalho(cab, false, true);
    EXPECT_EQ(acha(h, "mMesAdm").top, 300);
    EXPECT_EQ(acha(h, "mMesAdm").left, 20);
    // The mother's line is no longer used once the month has its own position here: the day, with
    // none stored, goes to 0 and not to 139.
    EXPECT_EQ(acha(h, "mDiaAdm").top, 0);
}

TEST(LayoutAsoMarcas, RiskExamTypeAndSexFlags)
{
    // Builds a risk with nothing but its letter, since the flags are derived from that.
    const auto r = [](const char* letra) {
        RiscoFicha x;
        x.idRisco = QString::fromLatin1(letra);
        return x;
    };
    QVariantMap m = marcasRisco({ r("F"), r("X") });
    EXPECT_EQ(m.value("RiscoFisico"), true);
    EXPECT_EQ(m.value("RiscoAcidente"), true);
    EXPECT_EQ(m.value("RiscoQuimico"), false);
    EXPECT_EQ(m.value("RiscoNaoHa"), false);
    EXPECT_EQ(m.value("RiscoAusente"), false);
    m = marcasRisco({});
    EXPECT_EQ(m.value("RiscoFisico"), false);
    // This flag follows the empty list, not the absence of ticked groups; the unknown letter below
    // shows the difference.
    EXPECT_EQ(m.value("RiscoNaoHa"), true);
    // A letter of no group ticks no group, but the record has a risk.
    m = marcasRisco({ r("Z") });
    EXPECT_EQ(m.value("RiscoNaoHa"), false);
    for (const char* f : { "RiscoFisico", "RiscoBiologico", "RiscoQuimico", "RiscoErgonomico", "RiscoAcidente" })
        EXPECT_EQ(m.value(f), false) << f;

    struct Caso {
        const char* tipo;
        const char* campo;
    };
    // The flag is chosen by a one-character code, not by the description: "1" ticks TipoExamePer,
    // but the word PERIÓDICO ticks nothing. "R" also leaves all the flags off.
    for (const Caso c : { Caso { "1", "TipoExamePer" }, Caso { "0", "TipoExameAdm" }, Caso { "2", "TipoExameMud" },
             Caso { "8", "TipoExameHomolog" }, Caso { "6", "TipoExameEsp" }, Caso { "9", "TipoExamePNE" },
             Caso { "P", "TipoExameAPR" }, Caso { "R", nullptr }, Caso { "PERIÓDICO", nullptr } }) {
        const QVariantMap t = marcasTipoExame(QString::fromUtf8(c.tipo));
        int marcados = 0;
        // Adds up the true flags, so a second box ticked by mistake is caught, which looking at
        // the expected field alone would miss.
        for (auto it = t.cbegin(); it != t.cend(); ++it)
            marcados += it.value().toBool();
        EXPECT_EQ(marcados, c.campo ? 1 : 0) << c.tipo;
        if (c.campo) {
            EXPECT_EQ(t.value(QString::fromLatin1(c.campo)), true) << c.tipo;
        }
    }
    EXPECT_EQ(marcasSexo(QStringLiteral("M")).value("SexoMasculino"), true);
    EXPECT_EQ(marcasSexo(QStringLiteral("F")).value("SexoFeminino"), true);
    // A record with no sex gets the same tick as "F", so the fallback is the feminine box and not
    // a blank.
    EXPECT_EQ(marcasSexo(QString()).value("SexoFeminino"), true);
}

// The QR text --------------------------------------------------------------

Contexto contextoQR(const QString& itens)
{
    // Sets just what the QR text needs, with the choice by items switched on. The fixed text is
    // filled in too, so a test can tell which of the two sources was used.
    Contexto c;
    c.parametrosGerais.insert(QStringLiteral("MOSTRAR_ITENS_CONF_QRCODE"), 1);
    c.parametrosGerais.insert(QStringLiteral("ITENS_MOSTRAR_QRCODE"), itens);
    c.parametrosGerais.insert(QStringLiteral("QR_CODE_ASO"), QStringLiteral("TEXTO FIXO"));
    c.empregado.insert(QStringLiteral("NOME"), QStringLiteral("JOÃO DA SILVA"));
    c.ficha.insert(QStringLiteral("DATA_EXAME"), QDate(2024, 3, 5));
    return c;
}

TEST(LayoutAsoQRCode, TheTextByTheChosenItems)
{
    const QString fim = QStringLiteral("\r\n");
    Contexto c = contextoQR(QStringLiteral("_002_008"));
    // Sections with nothing chosen still leave their line breaks, hence the run of breaks after
    // the date. The date is printed with a two-digit year.
    EXPECT_EQ(GeraQRCode(c),
        QStringLiteral("Colaborador: JOÃO DA SILVA") + fim + QStringLiteral("Data Realização: 05/03/24") + fim + fim
            + fim + fim);

    const auto risco = [](const char* cod) {
        RiscoFicha r;
        r.codESocial = QString::fromLatin1(cod);
        return r;
    };
    c = contextoQR(QStringLiteral("_011"));
    c.riscos = { risco("A"), risco("B"), risco("C") };
    // Risk codes are joined by hyphens, two to a line, and the last is closed with a full stop: A,
    // B and C give "A-B-", a break, then "C.".
    EXPECT_EQ(GeraQRCode(c),
        fim + QStringLiteral("RISCOS OCUPACIONAIS") + fim + QStringLiteral("A-B-") + fim + QStringLiteral("C.") + fim
            + fim + fim);
    c.riscos.clear();
    // With no risks the heading and the closing full stop still appear, so the section is never
    // dropped while its item is chosen.
    EXPECT_EQ(GeraQRCode(c), fim + QStringLiteral("RISCOS OCUPACIONAIS") + fim + QStringLiteral(".") + fim + fim + fim);

    c = contextoQR(QStringLiteral("_012"));
    for (const char* cod : { "1", "2", "3", "4", "5", "6" }) {
        ExameFicha x;
        x.codigoTabela27 = QString::fromLatin1(cod);
        c.exames << x;
    }
    // Exam codes break after the fifth, not the second as risks do, so six codes give "1-2-3-4-5-"
    // and then "6." on the next line.
    EXPECT_EQ(GeraQRCode(c),
        fim + fim + QStringLiteral("EXAMES COMPLEMENTARES") + fim + QStringLiteral("1-2-3-4-5-") + fim
            + QStringLiteral("6.") + fim + fim);
    c.exames.clear();
    // An empty exam list prints its heading with no full stop, unlike the empty risk list above.
    // The two sections cannot share one rule for the empty case.
    EXPECT_EQ(GeraQRCode(c), fim + fim + QStringLiteral("EXAMES COMPLEMENTARES") + fim + fim + fim);

    // Site and e-mail first with their blank line; the remark last.
    c = contextoQR(QStringLiteral("_015_013"));
    c.parametrosGerais.insert(QStringLiteral("EMAIL_CLINICA"), QStringLiteral("a@b.com"));
    c.ficha.insert(QStringLiteral("OBSERVACAO_ASO"), QStringLiteral("SEM RESTRIÇÕES."));
    // No site is set in this context and no line appears for it. The unchosen sections between the
    // e-mail and the remark still contribute their breaks.
    EXPECT_EQ(GeraQRCode(c),
        QStringLiteral("Email: a@b.com") + fim + fim + fim + fim + fim + QStringLiteral("Observações:") + fim
            + QStringLiteral("SEM RESTRIÇÕES."));

    // Not configured by items: exactly the fixed text, whatever the items.
    c = contextoQR(QStringLiteral("_002_008_011"));
    c.parametrosGerais.insert(QStringLiteral("MOSTRAR_ITENS_CONF_QRCODE"), 0);
    EXPECT_EQ(GeraQRCode(c), QStringLiteral("TEXTO FIXO"));
}

} // namespace
