#pragma once
// What each numbered form of the print run prints in this installation: a
// template of the catalogue with its preview title, a screen of the opener
// registry, the employee's PPP (a routine lent through the service
// registry) or the audiometry step. The variant rules live here once; the
// plan of the run (DespachoImpressao) asks for each form ticked, and the run
// (screens/FormulariosFicha) carries it out. Pure.

#include "core/Variantes.h"

#include <QString>

namespace ImpressaoFicha {

struct SelecaoImpressao;

struct ImpressaoFormulario {
    enum class Tipo { Modelo, Tela, PPP, Audiometria };
    Tipo tipo = Tipo::Modelo;
    QString nome; // the template or the screen's form name
    QString titulo; // the preview's title (templates)
};

// Form `numero` (1 to 46). `tipo2Eletroencefalograma` is
// PARAMETROS_GERAIS.TIPO2_ELETROENCEFALOGRAMA.
ImpressaoFormulario impressaoFormulario(
    int numero, const Variantes& v, const SelecaoImpressao& selecao, int tipo2Eletroencefalograma);

// The service of the employee's PPP: void(int idCliente, int idEmpregado, QWidget* pai).
inline const QString kServicoPPP = QStringLiteral("PPP.ProcessarPPP");

} // namespace ImpressaoFicha
