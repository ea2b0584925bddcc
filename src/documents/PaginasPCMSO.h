#pragma once
// Which pages of the PCMSO document print, from the parts ticked in the
// assistant, its option boxes and what this print found (partners, annexes,
// pre-annex pages, the annual report's two tables). Rules only.

#include "documents/Assistente.h"

namespace PaginasPCMSO {

struct Achados {
    bool temParceiras = false; // the partner page has a block
    bool anexoSelecionado = false;
    bool preAnexoSelecionado = false;
    bool quadroClinicos = false; // the annual report's clinical table
    bool quadroComplementares = false; // and its complementary-exam table
};

struct Paginas {
    bool capa = false, sumario = false, identificacao = false, sesmt = false, subContratada = false, revisoes = false,
         introducao = false, textoPadrao = false, nr7 = false, listagemEmpregados = false, calendarioVacinacao = false,
         formatacao = false, possiveisDanos = false, relatorioAnual = false, quadroClinicos = false,
         quadroComplementares = false, cronograma = false, anexos = false, preAnexos = false, bibliografia = false;
    // Bands of the SESMT page.
    bool jornada = false, dimensionamento = false, medicos = false, medicosTermo = false;
};

Paginas habilitadas(const Assistente::Partes& partes, const Assistente::Opcoes& opcoes, const Achados& achados);

} // namespace PaginasPCMSO
