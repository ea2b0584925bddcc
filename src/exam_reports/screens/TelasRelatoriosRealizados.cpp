/*
 * Ties eight exam report screens to their keys and gives four of them an opener. The chooser's
 * opener carries a step that turns the menu item of the request into a property of the widget; the
 * other three share one opener that sets the company flag. Each opener goes under the text of the
 * same key as its factory, so the two calls must stay in step.
 */
#include "exam_reports/screens/TelasRelatoriosRealizados.h"

#include "core/DMBase.h"
#include "core/screens/FabricaTela.h"
#include "core/screens/Telas.h"
#include "exam_reports/screens/OpcoesTelaExames.h"
#include "exam_reports/screens/RelDocumentosEntregues.h"
#include "exam_reports/screens/RelEstExames.h"
#include "exam_reports/screens/RelExamesPendentes.h"
#include "exam_reports/screens/RelExamesRealizados.h"
#include "exam_reports/screens/RelExamesRealizadosCompl.h"
#include "exam_reports/screens/RelGerenciamento.h"
#include "exam_reports/screens/RelSemFichaMedica.h"
#include "exam_reports/screens/RelatorioCliComp.h"

void registraTelasRelatoriosRealizados()
{
    Telas::registra(Chaves::RelatorioCliComp, Telas::fabricaComDM<TfrmRelatorioCliComp>());
    Telas::registra(Chaves::RelExamesRealizados, Telas::fabricaComDM<TfrmRelExamesRealizados>());
    Telas::registra(Chaves::RelExamesRealizadosCompl, Telas::fabricaComDM<TfrmRelExamesRealizadosCompl>());
    Telas::registra(Chaves::RelExamesPendentes, Telas::fabricaComDM<TfrmRelExamesPendentes>());
    Telas::registra(Chaves::RelSemFichaMedica, Telas::fabricaComDM<TfrmRelSemFichaMedica>());
    Telas::registra(Chaves::RelGerenciamento, Telas::fabricaComDM<TfrmRelGerenciamento>());
    Telas::registra(Chaves::RelDocumentosEntregues, Telas::fabricaComDM<TfrmRelDocumentosEntregues>());
    Telas::registra(Chaves::RelEstExames, Telas::fabricaComDM<TfrmRelEstExames>());

    // The chooser starts on the report its menu entry names.
    Telas::Abridor escolha;
    // Item mExamesRealizados writes 0 and mComplemRealizados writes 1; any other item writes
    // nothing and leaves the widget as it was. The inner test tells just these two apart, so a
    // further item needs both conditions changed.
    escolha.prepara = [](Telas::Pedido& p, QWidget* w) {
        if (p.item == u"mExamesRealizados" || p.item == u"mComplemRealizados")
            w->setProperty("rgTipoRel", p.item == u"mExamesRealizados" ? 0 : 1);
    };
    Telas::registraAbridor(Chaves::RelatorioCliComp.texto(), escolha);
    Telas::Abridor empresa;
    empresa.empresa = true;
    Telas::registraAbridor(Chaves::RelExamesRealizadosCompl.texto(), empresa);
    Telas::registraAbridor(Chaves::RelExamesPendentes.texto(), empresa);
    Telas::registraAbridor(Chaves::RelDocumentosEntregues.texto(), empresa);
}
