#pragma once
// The save checks of a PGR editor with several required fields, run in
// their fixed order: the refusal is the first check that fails (its message
// and its field, as it always was), and when it is a missing field the
// message also names the other fields still missing, so that the operator
// fills them at once instead of meeting one refusal per try. A check of a
// value (not of a missing field) refuses at once when nothing is missing
// before it; after a missing field it waits for the next try.
//
//     CamposPendentes p;
//     if (r.idPerigo <= 0)
//         p.falta(QStringLiteral("Favor informar o Perigo !!!"), "ID_PERIGO", QStringLiteral("Perigo"));
//     ...
//     p.recusa(); // throws zk::ValidationError when a field is missing

#include <QList>
#include <QString>

class CamposPendentes {
public:
    // A missing field: its refusal, its column (the focus) and its name in
    // the list of the others.
    void falta(const QString& mensagem, const char* coluna, const QString& nome);
    // A value refused: throws zk::ValidationError at once unless a missing
    // field came first.
    void invalido(const QString& mensagem, const char* coluna) const;
    bool vazio() const { return m_faltas.isEmpty(); }
    // Throws zk::ValidationError for the first missing field, its message
    // followed by "Preencha também: A, B e C." when others are missing.
    void recusa() const;

private:
    struct Falta {
        QString mensagem;
        QString coluna;
        QString nome;
    };
    QList<Falta> m_faltas;
};
