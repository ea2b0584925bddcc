#pragma once
// The print selection's rules and data (the dialog TfrmFichaConfGravacao is
// in screens/): what it shows when it opens (the clinic's e-mail, the
// audiometer of the parameters, the record's exam of reference, the
// psychologists with the one remembered), the fit-or-unfit check of the ASO
// at "&Ok", and its two writes: the exam of reference into the record and
// the psychologist remembered in MEMORIZADOR. The writes throw zk::Error
// (rolled back whole); the dialog reports them and stays open.

#include "platform/data/Connection.h"

#include <QDate>
#include <QString>
#include <QVector>

namespace ImpressaoFicha {

struct Psicologo {
    int id = 0;
    QString nome; // MEDICO.NOME
    QString nomeComConselho; // the name, then "   " + council + ": " + number when the council is set
};

struct DadosSelecao {
    QString emailClinica; // CLINICA.E_MAIL of the company
    QString audiometro; // PARAMETROS_GERAIS.AUDIOMETRO_UTILIZADO
    QDate dataCalibracao; // PARAMETROS_GERAIS.DATA_CALIBRACAO
    QString exameOcupacional; // the record's exam of reference, else the word of its type
    int emitirAsoQualquerForma = 0; // PARAMETROS_GERAIS.EMITIR_ASO_QUALQUER_FORMA
    int mostrarAptoInaptoAso = 0; // PARAMETROS_GERAIS.MOSTRAR_APTO_INAPTO_ASO
    QVector<Psicologo> psicologos; // active professionals of type "C", by name
    int psicologoLembrado = 0; // the last one chosen (0: none)
};

// The exam of reference shown: the stored text when not blank, else by the
// exam type "0" "ADMISSIONAL" ... "4" "DEMISSIONAL"; other types empty.
QString exameOcupacionalPadrao(const QString& referencia, const QString& tipoExame);

DadosSelecao carregaDadosSelecao(zk::data::Connection& c, int idEmpresa, int idFicha);

// The ASO may not be printed: the check is on (EMITIR_ASO_QUALQUER_FORMA ≠
// 1 and MOSTRAR_APTO_INAPTO_ASO > 0), the ASO is ticked and the editor's
// situation ("A", "I", other) is neither fit nor unfit.
bool asoRecusado(const DadosSelecao& d, bool asoMarcado, const QString& situacao);
inline const QString kMensagemAsoRecusado
    = QStringLiteral("Você não pode imprimir o ASO.\rO campo Situação deve ser Apto ou Inapto.");

// Stores the exam of reference of the record (one transaction); throws
// zk::Error when it fails or the record is gone.
void gravaExameReferencia(zk::data::Connection& c, int idFicha, const QString& texto);
// Remembers the psychologist chosen (one transaction); throws zk::Error.
void lembraPsicologo(zk::data::Connection& c, int idPsicologo);

inline const QString kModuloMemorizador = QStringLiteral("GERAL");
inline const QString kQuestaoPsicologo = QStringLiteral("psicologo_avalicao_psicologica");

} // namespace ImpressaoFicha
