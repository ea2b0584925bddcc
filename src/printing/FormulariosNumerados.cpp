/*
 * Maps a form number to what has to be opened for it: a report template, a screen, the PPP service
 * or the audiometry step. The mapping depends on nothing but the arguments, so equal arguments
 * give equal answers. Most numbers have one fixed answer; the others choose by the active
 * variants, by a flag of the selection or by the electroencephalogram parameter. Template and
 * screen names are lookup keys and must match their registrations letter by letter, odd spellings
 * included.
 */
#include "printing/FormulariosNumerados.h"

#include "core/Variantes.h"
#include "printing/DespachoImpressao.h"

namespace ImpressaoFicha {

namespace {

// Names are plain ASCII, while titles carry accents and so are decoded as UTF-8; reading them as
// Latin-1 would garble words such as "Avaliação".
ImpressaoFormulario modelo(const char* nome, const char* titulo)
{
    return { ImpressaoFormulario::Tipo::Modelo, QString::fromLatin1(nome), QString::fromUtf8(titulo) };
}

// The title stays empty because it belongs to template previews.
ImpressaoFormulario tela(const char* nome)
{
    return { ImpressaoFormulario::Tipo::Tela, QString::fromLatin1(nome), QString() };
}

} // namespace

ImpressaoFormulario impressaoFormulario(int n, const Variantes& v, const SelecaoImpressao& s, int tipo2Eletro)
{
    // V30 is read once for the four forms that test it: 7, 8, 12 and 13.
    const bool v30 = v.ativa(V::V30);
    switch (n) {
    case 1:
        // For this kind the name field carries the key of the service, neither a template nor a
        // screen.
        return { ImpressaoFormulario::Tipo::PPP, kServicoPPP, QString() };
    case 2:
        return tela("TfrmRelatorioFICHAEPI");
    case 3:
        return tela("TfrmRelatorioOrdemServico");
    case 4:
        return tela("TfrmRelAutorizacao");
    case 5:
        // The flag changes the template and not the title, so both previews look alike to the
        // user.
        return s.espiroCOVID19 ? modelo("frEspirometriaEspecialCOVID", "Espirometria Ocupacional")
                               : modelo("frEspirometria", "Espirometria Ocupacional");
    case 6:
        return { ImpressaoFormulario::Tipo::Audiometria, QStringLiteral("frAvaliacaoAudiologica"),
            QStringLiteral("Avaliação Audiométrica Ocupacional") };
    case 7:
        // V30 is tested first and wins over the parameter, which is then not looked at.
        if (v30)
            return modelo("frEletro3", "Ficha de Eletroencefalograma");
        // Without V30 the parameter decides: 0 or a negative value gives frEletro, 1 or more gives
        // frEletro2.
        return modelo(tipo2Eletro < 1 ? "frEletro" : "frEletro2", "Ficha de Eletroencefalograma");
    case 8:
        // The tests run from top to bottom and the first active variant wins. Were V32 and V10
        // both active, frAcuidadeVisual would print, so moving a test changes the result for such
        // an installation. V30 alone answers with a screen; the last line serves every
        // installation with none of these variants.
        if (v30)
            return tela("TfrmRelAcuidade");
        if (v.ativa(V::V32) || v.ativa(V::V02))
            return modelo("frAcuidadeVisual", "Ficha de Acuidade Visual");
        if (v.ativa(V::V08))
            return modelo("frAcuidade3", "Ficha de Acuidade Visual");
        if (v.ativa(V::V10))
            return modelo("frxTesteAcuidadeVariante10", "Ficha de Acuidade Visual");
        if (v.ativa(V::V31))
            return modelo("frAcuidadeVariante31", "Laudo de Acuidade Visual");
        return modelo("frxAcuidadeEso", "Laudo de Acuidade Visual");
    case 9:
        return tela("TfrmRelAutorizacaoClinico");
    case 10:
        return tela("TfrmRelRecibo");
    case 11:
        return modelo("frDelcaracaoComparecimento", "Declaração de Comparecimento");
    case 12:
        return modelo(v30 ? "frAtestadoAptidaoVariante30" : "frAtestadoAptidao", "Atestado de Aptidão Física");
    case 13:
        return modelo(v30 ? "frxPNE_PCD_Variante30" : "frxPNE_PCD", "PCD (PNE)");
    case 14:
        return modelo("frDeclaracaoAudiometria", "Declaração de Realiz. de Audiometria Semestral");
    case 15:
        return modelo("frDeclaracaoCienciaPerdaAuditiva", "Declaração de Ciencia de Perda Auditiva");
    case 16:
        return modelo("frFichaAvaliacaoMedTrabAltura", "Ficha de Avaliação Médica para trabalho em altura");
    case 17:
        // V33 changes both the template and the title, unlike the forms whose variants share one
        // title.
        if (v.ativa(V::V33))
            return modelo("frProtocolo", "Protocolo de Atendimento");
        return modelo("frrelProtocoloRealizacao", "Protocolo de realização de exames");
    case 18:
        return modelo(v.ativa(V::V10) ? "frxTesteEquilibrioVariante10" : "frTesteEquilibrio", "Teste do Equilíbrio");
    case 19:
        return modelo("frEPWORTH", "EPWORTH");
    case 20:
        return tela("TfrmRelPedidoExame");
    case 21:
        return modelo("frFichaOtometris", "OTOMETRIA");
    case 22:
        return modelo("frRelatorioMedico", "RELATÓRIO MÉDICO");
    case 23:
        return modelo("frxLaudoExameToxicologico", "Laudo para Exame Toxicológico.");
    case 24:
        return modelo(v.ativa(V::V10) ? "frxFichaExameAudiometriaVariante10" : "frxFichaExameAudiometria",
            "Ficha de Exame de Audiometria.");
    case 25:
        // Variants V09 and V05 share one template, although its name mentions just the first.
        return modelo(
            v.ativa(V::V09) || v.ativa(V::V05) ? "frxAvaliacaoPsicossocial_Variante09" : "frxAvaliacaoPsicossocial",
            "Ficha de Avaliação Psicossocial");
    case 26:
        return modelo("frxTesteDinamometria", "Teste de Dinamometria.");
    case 27:
        return modelo("frxFichaAvaliacaoMedBioPsicosocial", "Ficha Avaliação Medica-BioPsicososical.");
    case 28:
        return tela("TfrmAsoExamesEntregues");
    case 29:
        return modelo("frTesteIshihara", "Teste Ishihara (Daltonismo).");
    case 30:
        return modelo("frTesteFadigaSonolencia", "Teste de Fadiga e Sonolencia");
    case 31:
        return modelo("frTesteHorneSotberg", "Teste de Horne Sotberg - Cronotipo");
    case 32:
        return modelo("frxTesteSQR20", "Teste SRQ 20 - Self Report Questionnaire");
    case 33:
        return modelo("frxAvaliacaoPsicossocial_2", "Ficha de Avaliação Psicossocial - Modelo 2");
    case 34:
        return modelo("frxTesteOlfato", "Teste Olfato");
    case 35:
        return modelo("frxAvaliacaoPsicologica", "Avaliação Psicológica");
    case 36:
        return modelo("frxAvaliacaoClinicaCursoReciclagem", "Ficha de Avaliação Curso Reciclagem");
    case 37:
        return modelo("frAtestadoSaudeFisicaMental", "Atestado de Aptidão Física e Mental");
    case 38:
        return modelo("frxDinamometriaManual", "Dinamometria Manual");
    case 39:
        return modelo("frxQuestionarioEpilepsia", "Questionário de Epilepsia");
    case 40:
        return modelo("frxRelEncaminhamentoUBS", "Encaminhamento a UBS");
    case 41:
        return modelo("frxReceituarioControleEspecial", "Receituário Controle Especial");
    case 42:
        return modelo("frxAvaliacaoVocal", "Avaliação Vocal");
    case 43:
        return modelo("frxPedicoExameOutros", "Pedido de Exames, Receituario, outros.");
    // Same title as form 43: the two differ by template alone, so the title cannot tell them
    // apart.
    case 44:
        return modelo("frxPedicoExameOutrosA5", "Pedido de Exames, Receituario, outros.");
    case 45:
        return modelo("frxLaudoPsicologico", "Laudo Psicológico");
    case 46:
        return modelo("frxAvaliacaoPsicossocial_3", " Ficha de Avaliação Psicossocial - Modelo 3 (SQR 20)");
    default:
        // An unknown number gives the default value, which is of kind Modelo with an empty name.
        // The caller has to look at the name, since the kind alone does not show that nothing was
        // found.
        return {};
    }
}

} // namespace ImpressaoFicha
