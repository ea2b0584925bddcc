/*
 * Turns the ticked parts, the option boxes and the findings of this print into one flag per page
 * and per band. It reads no data and keeps no state, so the same input gives the same pages. The
 * cover part also drives the identification, SESMT and partner pages, so clearing it removes them
 * together.
 */
#include "documents/PaginasPCMSO.h"

namespace PaginasPCMSO {

Paginas habilitadas(const Assistente::Partes& partes, const Assistente::Opcoes& opcoes, const Achados& a)
{
    const auto parte = [&](Assistente::PartePCMSO p) { return partes.pcmso[p]; };
    const auto marcada = [&](const char* chave) { return opcoes.marcada(QLatin1String(chave)); };
    Paginas p;
    const bool capa = parte(Assistente::PcmsoCapa);
    p.capa = capa;
    p.sumario = parte(Assistente::PcmsoSumario);
    p.identificacao = capa;
    // The hiding boxes are inverted: an unticked box leaves its band on.
    p.jornada = !marcada("cgOcultarJornada");
    p.medicos = !marcada("cgOcultarMedicos");
    p.dimensionamento = !marcada("cgCIPA");
    p.medicosTermo = marcada("cgMostrarTermoMedicos");
    // The SESMT page needs one of these three bands; medicosTermo alone does not bring it up.
    p.sesmt = capa && (p.jornada || p.medicos || p.dimensionamento);
    p.subContratada = capa && a.temParceiras;
    p.revisoes = marcada("cgMostrarRevisoesPCMSO");
    p.introducao = parte(Assistente::PcmsoIntroducao);
    p.textoPadrao = parte(Assistente::PcmsoTextoPadrao);
    p.nr7 = parte(Assistente::PcmsoNR7);
    p.listagemEmpregados = parte(Assistente::PcmsoListagemEmpregados);
    p.calendarioVacinacao = parte(Assistente::PcmsoCalendarioVacinacao);
    p.formatacao = parte(Assistente::PcmsoFormatacao);
    p.possiveisDanos = !marcada("cgOcultarResumoDanos");
    const bool anual = parte(Assistente::PcmsoRelatorioAnual);
    p.quadroClinicos = anual && a.quadroClinicos;
    p.quadroComplementares = anual && a.quadroComplementares;
    // True as soon as one of the two tables prints.
    p.relatorioAnual = p.quadroClinicos || p.quadroComplementares;
    p.cronograma = parte(Assistente::PcmsoCronograma);
    p.anexos = parte(Assistente::PcmsoAnexos) && a.anexoSelecionado;
    p.preAnexos = parte(Assistente::PcmsoAnexos) && a.preAnexoSelecionado;
    p.bibliografia = parte(Assistente::PcmsoBibliografia);
    return p;
}

} // namespace PaginasPCMSO
