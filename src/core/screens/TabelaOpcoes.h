#pragma once
// The binding table of an option screen: each option with its control and
// the key it is remembered under (the memorizer, MEMORIZADOR: the screen's
// module and the option's question). Declared once; loading and saving
// walk the table instead of naming each control again:
//
//     m_opcoes = TabelaOpcoes(kModuloAutorizacao,
//         {{"timbrado", cgImprimirTimbrado, "cgImprimirTimbrado"},
//          {"simplificado", cgSimplificado, "cgSimplificado"}});
//     Dialogos::protege([&] { m_opcoes.carrega(conexao); });   // at opening
//     Dialogos::protege([&] { m_opcoes.grava(conexao); });     // at confirming
//
// The controls: a check box (stored "1" or "0"), a spin box (its value), a
// combo box (its index) and a radio group (the checked id). A question never
// stored loads as unticked, 0 or the first item. The stored keys stay as
// they are: changing one forgets what operators chose.

#include <QList>
#include <QString>

class QObject;

namespace zk::data {
class Connection;
}

class TabelaOpcoes {
public:
    struct Opcao {
        QString nome; // how the screen names it
        QObject* controle;
        QString chave; // the question it is stored under
    };

    TabelaOpcoes() = default;
    TabelaOpcoes(QString modulo, QList<Opcao> opcoes);

    // Sets each control from its stored answer. Throws zk::Error (a stored
    // answer that is no number, the database).
    void carrega(zk::data::Connection& c) const;
    // Stores every control's answer in one transaction: all or none.
    void grava(zk::data::Connection& c) const;

    QObject* controle(const QString& nome) const;
    const QString& modulo() const { return m_modulo; }

private:
    QString m_modulo;
    QList<Opcao> m_opcoes;
};
