#pragma once
// The printouts that start from no saved record: blank certificates, blank
// record sheets, blank referral forms and the forms of chosen employees.
// This unit holds what they share and decide without a window: the clinic
// and parameter rows they read, the copy count typed on their screens, the
// fourteen anamnesis topics, the clinic's header variables of each form and
// the pictures each form shows (as the blobs' bytes: the screens turn them
// into pictures in memory, never through a file). Database errors
// propagate as zk::DbError; a refused copy count is a zk::ValidationError.

#include "platform/data/Connection.h"
#include "printing/ContextoImpressao.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVariant>
#include <QVector>

namespace FormulariosAvulsos {

using ImpressaoFicha::Linha;

// The rows a form without a record reads about the clinic.
struct Clinica {
    Linha clinica; // CLINICA of the selected company (ImpressaoFicha::leClinica)
    QString cidade; // the name of its city
    Linha parametros; // PARAMETROS of the company (the operator's row first)
    Linha parametrosGerais; // PARAMETROS_GERAIS
};
Clinica carregaClinica(zk::data::Connection& c, int idEmpresa, int idUsuario);

inline const QString kCopiasInvalidas = QStringLiteral("Quantidade de Cópias deve ser maior que 0.");
// The copy count as typed ("3", "1,9", "2.5"): its whole part. Empty, not a
// number or a whole part below 1: zk::ValidationError(kCopiasInvalidas).
int copias(const QString& texto);

// The fourteen anamnesis topics in order, "01 - Queixa Ocupacional" to "14 - Conclusão".
const QStringList& topicosAnamnese();

// A postcode as "nnnnn-nnn" (its digits in that mask; fewer digits fill the mask only so far).
QString cep(const QString& valor);

// The clinic's header variables of each form.
QHash<QString, QVariant> variaveisAsoBranco(const Clinica& c);
enum class ModeloFicha { Grafica, Padrao };
QHash<QString, QVariant> variaveisFichaBranco(const Clinica& c, ModeloFicha modelo);
// `razaoSocialEmpresa`: the licensed clinic's name the program runs under.
QHash<QString, QVariant> variaveisEncaminhamento(const Clinica& c, const QString& razaoSocialEmpresa);
// "Nome_Empresa" of the speech-therapy certificate and of the filled record:
// name, address, district, city and state (and the telephone with `telefone`).
QString nomeEmpresaEndereco(const Clinica& c, const QString& separadorNome, bool telefone);

// The pictures a form shows, as their blobs; empty when the parameters turn
// the picture off or there is none.
struct Imagens {
    QByteArray logotipo;
    QByteArray marcaDagua;
};
enum class Formulario { AsoBranco, FichaGrafica, FichaPadrao, AtestadoFono };
Imagens imagens(const Clinica& c, Formulario f);

} // namespace FormulariosAvulsos
