#pragma once
// The printouts of the ASO printed ahead of the exam as report data: the
// run's selection, listing and lists as in-memory tables, the variables
// answered over the employee row being printed (AsoExternoVariaveis), and
// the print-time handler (the listing's marks by column, the pictures of
// the A4 layout held in memory). The templates shared with the record ASO
// (the graphic and A4 ASOs, model 4, the record header, the acuity and
// audiometry forms) print one employee per build:
// monta() builds each selected employee in turn and joins the pages, every
// copy with that employee's own lists; what employees share is read once per
// run (AsoExternoVariaveis::Memoria). Throws zk::Error (template or data
// faults) and zk::DbError. Nothing is shown: the screen previews or prints
// what is prepared here, and a rules caller can export it to PDF.

#include "platform/data/Connection.h"
#include "platform/report/Engine.h"
#include "printing/AsoExterno.h"
#include "printing/AsoExternoListas.h"
#include "printing/AsoExternoVariaveis.h"

#include <QImage>
#include <QString>
#include <QVariantMap>
#include <QVector>

namespace ImpressaoAsoExterno {

// The pictures of the certificates, held in memory (no file is written).
struct Imagens {
    QImage logotipo; // the clinic's, on Logotipo1 and Logotipo2
    QImage logotipoAso; // the clinic's, on Logotipo3, Logotipo4 and pLogotipo1
    QImage logoCliente; // on LogoCliente1 to LogoCliente3
    QImage assinaturaCoordenador; // on AsoImgAssMedCoord1 to AsoImgAssMedCoord3; null: hidden
};
struct DadosImagens {
    QByteArray logotipoEmpresa; // PARAMETROS.LOGOTIPO_EMPRESA
    bool mostrarLogoFicha = false; // PARAMETROS.MOSTRAR_LOGOTIPO_FICHA_MEDICA = 1
    bool mostrarLogoAso = false; // PARAMETROS.MOSTRAR_LOGOTIPO_NO_ASO = 1
    int idMedicoCoordenador = 0; // the coordinator chosen on the screen (0: none)
    int medicoCoordenadorParametro = 0; // PARAMETROS.MEDICO_COORDENADOR
    int idClienteSel = 0;
};
// The pictures: the clinic logo by the two switches; the selected client's
// logo; the coordinator's signature only with TROCAR_ASS_MEDCOOD_P_IMAGEM
// set, of the physician chosen on the screen, else the operator's
// coordinator or the client's own (kind "E").
Imagens imagens(zk::data::Connection& c, const DadosImagens& d);

struct Execucao {
    QVector<QVariantMap> selecao; // AsoExterno::selecao
    AsoExterno::Grade grade;
    AsoExternoVariaveis::Tela tela;
    AsoExternoListas::OpcoesAutorizacao autorizacao;
    bool variante30 = false; // the authorisation page carries the letterhead's questionnaire
    Imagens imagens;
};

// One employee's authorisation pages: a page per destination with its exams
// (AsoExternoListas::autorizacoes); under Variante30 the questionnaire band
// "Filha1" of frRelTimbrado follows each page's footer "mRodape".
zk::report::PreparedReport autorizacao(zk::data::Connection& c, const Execucao& e, int linha);

// A template of this name is shipped (this screen's or the record's) or in
// the installation's folder.
bool disponivel(const QString& modelo);

// The templates that print one employee per build.
bool porEmpregado(const QString& modelo);

// The report data of the whole run (the listings, the employee listing and
// the forms over every selected employee).
zk::report::ReportData dados(zk::data::Connection& c, const Execucao& e);
// The report data of one employee's copies.
zk::report::ReportData dadosEmpregado(zk::data::Connection& c, const Execucao& e, int linha);

// The stored layouts of the pre-printed papers (the model-4 ASO, the record
// header) on a template freshly loaded, in report units, by the record
// ASO's positioning.
void posiciona(zk::data::Connection& c, zk::report::Template& t, const Execucao& e);

// The printout built: its template loaded, every employee's pages in turn
// for the templates of one employee per build; the A4 ASO with each
// employee's authorisation pages after the certificate.
zk::report::PreparedReport monta(zk::data::Connection& c, const QString& modelo, const Execucao& e);
// The same printout written to a PDF file (zk::report::exportPdf's file of
// monta's pages), each employee's pages written as they are made instead of
// the whole run kept; the pages written. Throws as monta and exportPdf do.
int exportaPdf(zk::data::Connection& c, const QString& modelo, const Execucao& e, const QString& arquivo);

// The four-copy ASO (frAso4Vias) or the authorisation (frAutorizacaoNaoCadastrado,
// not the record's clinical authorisation of a like name) of a
// person not registered: the one row (AsoPreenchido::linhaImpressao) and the
// variables of the clinic, the place and the physicians.
zk::report::PreparedReport montaNaoCadastrado(zk::data::Connection& c, const QString& modelo, const QVariantMap& linha,
    const QStringList& campos, const AsoExternoVariaveis::Tela& tela);

} // namespace ImpressaoAsoExterno
