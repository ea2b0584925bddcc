#include "exam_reports/screens/TelasEtiquetas.h"

#include "core/screens/FabricaTela.h"
#include "core/screens/Telas.h"
#include "exam_reports/screens/RelEtiq.h"
#include "exam_reports/screens/RelEtiquetas.h"
#include "exam_reports/screens/RelEtiquetasGrafica.h"

void registraTelasEtiquetas()
{
    Telas::registra(QStringLiteral("TfrmRelEtiq"), Telas::fabricaComDM<TfrmRelEtiq>());
    Telas::registra(QStringLiteral("TfrmRelEtiquetas"), Telas::fabricaComDM<TfrmRelEtiquetas>());
    Telas::registra(QStringLiteral("TfrmRelEtiquetas2"), Telas::fabricaComDM<TfrmRelEtiquetas2>());
    Telas::registra(QStringLiteral("TfrmRelEtiquetasAniv"), Telas::fabricaComDM<TfrmRelEtiquetasAniv>());
    Telas::registra(QStringLiteral("TfrmRelEtiquetasClientes"), Telas::fabricaComDM<TfrmRelEtiquetasClientes>());
    Telas::registra(QStringLiteral("TfrmRelEtiquetasGrafica"), Telas::fabricaComDM<TfrmRelEtiquetasGrafica>());
    Telas::registra(QStringLiteral("TfrmRelEtiquetasGraf"), Telas::fabricaComDM<TfrmRelEtiquetasGraf>());
    // The main window's openers need a selected client.
    Telas::Abridor comCliente;
    comCliente.cliente = true;
    Telas::registraAbridor(QStringLiteral("TfrmRelEtiq"), comCliente);
    Telas::registraAbridor(QStringLiteral("TfrmRelEtiquetasClientes"), comCliente);
}
