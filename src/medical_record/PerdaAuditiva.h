#pragma once
// The declaration of awareness of hearing loss: the 25 findings of the
// audiometric report the operator ticks with the ear or ears of each, the
// checks of the confirm, and what the printouts read afterwards (the ticked
// findings in order and the date of the audiometric exam).
//
// The outputs are kept for one print run: the print run starts a session
// with the record's exam date (iniciaSessao), the declaration screen
// proposes that date and, once every check passed, hands its outputs over
// (entrega); a refused confirm hands over nothing. No database access.

#include <QDate>
#include <QString>
#include <QVector>

#include <optional>

namespace PerdaAuditiva {

struct Achado {
    int id = 0; // IdPerda, 1 to 25
    QString descricao; // DescPerda
    bool selecionado = false; // Sel
    bool ouvidoDireito = false;
    bool ouvidoEsquerdo = false;
    bool operator==(const Achado&) const = default;
};

// The 25 findings in order, none ticked, without ear.
QVector<Achado> achados();
// The normal finding, told by its first eight characters ("Limiares").
bool normal(const Achado& a);

inline const QString kMensagemData = QStringLiteral("Data do exame audiométrico inválida ou inexistente");
inline const QString kMensagemOuvido = QStringLiteral("Algum item selecionado não indica em qual ouvido ocorre");
inline const QString kMensagemDesconformidade
    = QStringLiteral("Há desconformidade com suas respostas.\rVocê colocou que o paciente está normal mas ao mesmo "
                     "tempo\raponta uma ou mais doença(s).");

struct Declaracao {
    QDate dataExame; // Data_Exame_Audiometrico
    QVector<Achado> achados; // the ticked findings, by id
    bool operator==(const Declaracao&) const = default;
};

// The checks of the confirm in order: the date, a ticked loss without ear,
// the normal finding ticked with a loss. Throws zk::ValidationError with the
// message ("data" or "achados" as its field); otherwise the declaration.
Declaracao confirma(const QDate& data, const QVector<Achado>& lista);

// The print run's session: a new one forgets the last declaration and
// keeps the record's exam date, which the declaration screen proposes.
void iniciaSessao(const QDate& dataExameFicha);
QDate dataExameFicha();
// Hands a confirmed declaration over to the printouts of the run.
void entrega(const Declaracao& d);
// The declaration handed over in this session; none when none was.
std::optional<Declaracao> entregue();

} // namespace PerdaAuditiva
