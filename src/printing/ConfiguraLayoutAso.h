#pragma once
// The per-record changes of the ASO and record templates, applied to a
// template freshly loaded for one printout: the layout plan
// (printing/LayoutAso.h), the stored positions of the two pre-printed
// layouts, the variant switches, and the print-time handlers that set the
// check-mark flags of the record row and the pictures of each object. Each
// routine takes the template, the record's print context and, where it
// reads the database, the connection; none keeps anything between records.
// Unknown object names are ignored: a template without an object is left as
// it is.

#include "platform/data/Connection.h"
#include "platform/report/Engine.h"
#include "platform/report/Template.h"
#include "printing/ContextoImpressao.h"
#include "printing/LayoutAso.h"

#include <QImage>
#include <QString>

namespace ImpressaoFicha {

// The plan's changes for this template (by its name).
void aplicaPlano(zk::report::Template& t, const PlanoLayout& plano);
void aplicaPlano(zk::report::Template& t, const PlanoModelo& plano);
// Positions (and visibility) onto the named objects.
void aplicaPosicoes(zk::report::Template& t, const QVector<PosicaoObjeto>& posicoes);

// The stored rows of the two pre-printed layouts, CONFIGURA_CABECALHO and
// CONFIGURA_ASO_ESPECIFICO_4 (the first of each, column names in capitals);
// empty when none is stored. Nothing is created here.
QVariantMap linhaCabecalhoGravada(zk::data::Connection& c);
QVariantMap linhaAsoEspecifico4Gravada(zk::data::Connection& c);

// The record header on pre-printed paper (frRelatorioCabecalhoPadrao) at the
// positions of CONFIGURA_CABECALHO. Without a stored row the default row is
// stored first in a transaction of its own; when that fails the failure is
// logged and every object goes to position 0.
void ConfiguraCabecalhoPadrao(zk::report::Template& t, const Contexto& ctx, zk::data::Connection& c);
// The model-4 ASO (frRelatorioAsoEspecifico4, two copies) at the positions
// of CONFIGURA_ASO_ESPECIFICO_4 (none stored: position 0).
void ConfiguraAsoEspecifico4(zk::report::Template& t, const Contexto& ctx, zk::data::Connection& c);
// The exam message of the layouts of Variante34 and Variante23: hidden when
// the record has an exam without result, normal or altered.
void HabilitaDesabilita4(zk::report::Template& t, const Contexto& ctx, bool asoVariante23Modelo2);
// The coordinating physician's lines of the same layouts for the walk-in
// client, by PARAMETROS_GERAIS.MOSTRAR_MED_COORD_AVULSO.
void HabilitaDesabilita5(zk::report::Template& t, const Contexto& ctx, bool asoVariante23Modelo2);
// The anamnesis printout (its preview title is kTituloAnamnese of
// ImpressaoFichaMedica.h): its template for the installation, and the GEAP
// fields of Variante23's shown by the print selection's box.
QString modeloAnamnese(const Contexto& ctx);
void HabilitaDesabilita7(zk::report::Template& t, const Contexto& ctx, bool mostrarGEAP);

// The print-time handlers ----------------------------------------------------
// The pictures they place, decoded once per printout from the context.
struct ImagensImpressao {
    QImage logotipoClinica, logotipoCliente, assinaturaExaminador, assinaturaCoordenador, audiogramaOD, audiogramaOE,
        qrCode;
    static ImagensImpressao de(const Contexto& ctx);
};
// The record and form templates (record row flags: risks, exam type, sex).
void frRelatorioBeforePrint(zk::report::ObjectEvent& ev, const Contexto& ctx, const ImagensImpressao& img);
// The ASO templates.
void frRelatorioAsoBeforePrint(zk::report::ObjectEvent& ev, const Contexto& ctx, const ImagensImpressao& img);
// The homologation certificates.
void frRelatorioAtestHomoBeforePrint(zk::report::ObjectEvent& ev, const Contexto& ctx, const ImagensImpressao& img);

} // namespace ImpressaoFicha
