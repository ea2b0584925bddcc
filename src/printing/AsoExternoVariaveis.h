#pragma once
// The report variables of the ASO printed ahead of the exam: every value
// comes from the employee row being printed (a row of AsoExterno::selecao),
// the registries, the scope of the employee's own client's last base year,
// the clinic, the parameters and the screen's choices. Nothing is read from
// a medical record: no record exists yet, and another employee's record open
// in an editor must not reach this certificate. Values are literal (never
// evaluated again by the report engine). Reads only; throws zk::DbError.

#include "platform/data/Connection.h"
#include "printing/ExamesDevidos.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <QPair>
#include <QVector>

#include <memory>
#include <optional>

namespace AsoExternoVariaveis {

// The screen's choices the variables read.
struct Tela {
    int idEmpresa = 1; // the selected company (its clinic row)
    int idClienteSel = 0; // the client selected in the main window
    bool clienteAvulso = false; // that client is the walk-in private client
    bool cadastrados = true; // "Cadastrados" (false: a person not registered)
    ExamesDevidos::Opcoes exames; // kind, dates and the ignore boxes
    QString tipoExame; // the exam-type list's text
    QString nomeCliente; // the client list's text
    QString holding; // the holding list's text
    int cidade = 0; // the city code
    QString estado; // the state list's text
    QString cidadeLegenda; // the city caption
    QString medicoCoordenador; // the physician lists' texts (" Não Informado" for none)
    QString medicoExaminador;
    bool naoMostrarNascimento = false;
    bool variante30 = false; // DescExameCab lists the group's exams
    bool proxPeriodico = false; // "Calcular 1 ano para o próx. periódico...": the validity is printed
    QString nomeEmpregado; // the employee whose A4 copy is printing
    QStringList colunas; // the listing's column headings
    QDate hoje; // the current date (invalid: today)
};

// What the variables of one run read, kept for that run: the clinic, the
// parameters and the registries by their keys, and each employee's own rows
// and due exams by the employee's code, so one employee's value never
// answers for another's. `empregados` (code, client) are the run's, whose
// records the due test reads at once. One run, one screen's choices: a new
// run starts a new one, so nothing read is kept past it.
class Memoria {
public:
    explicit Memoria(QVector<QPair<int, int>> empregados = {});
    ~Memoria();
    Memoria(const Memoria&) = delete;
    Memoria& operator=(const Memoria&) = delete;
    struct Dados;
    Dados& dados() { return *m_dados; }

private:
    std::unique_ptr<Dados> m_dados;
};

// The value of the variable `nome` for the employee row `linha`; nullopt for
// a name that is not one of these variables. Without a run's memory, read
// anew.
std::optional<QVariant> valor(zk::data::Connection& c, const Tela& t, const QVariantMap& linha, const QString& nome);
std::optional<QVariant> valor(
    zk::data::Connection& c, const Tela& t, const QVariantMap& linha, const QString& nome, Memoria& m);

// The QR code's text of the certificate, built by the record ASO's QR text
// builder over what this certificate knows: the employee's own client,
// name, sector, function, birth date and CPF, the screen's exam type and
// exam date, the validity (the exam date plus one year) only when the next
// periodic date is asked for, no conclusion date and no remarks, and the
// eSocial codes of the group's agents. Also answered as "DadosQRCode".
QString textoQRCode(zk::data::Connection& c, const Tela& t, const QVariantMap& linha);
QString textoQRCode(zk::data::Connection& c, const Tela& t, const QVariantMap& linha, Memoria& m);

// The names answered.
const QStringList& nomes();

// The age text of the authorisations: "1 ano.", "<n> anos." above one, empty
// for no birth date or an age of 0 or less (a birth date in the future).
QString textoIdade(const QDate& nascimento, const QDate& hoje);

// "99.999.999/9999-99" of the stored digits (characters 1-2, 3-5, 6-8, 9-12, 13-14).
QString mascaraCnpj(const QString& cnpj);

} // namespace AsoExternoVariaveis
