#pragma once
// What the employee screen's CAT and toxicological tabs share: the panel
// with the employee line, the read-only grid of the employee's own events
// (by his client and code, also after an inclusion), and "&Inclui",
// "&Altera" and "&Elimina" with their refusals. An inclusion or alteration
// builds the header values from the employee's own client and hands them to
// the tab's form; the list is read again when the form closes, on the row
// it was on. A delete asks first and takes the event's history rows with
// it, in one transaction.

#include "registry/employees/EventosEmpregado.h"

#include <QWidget>

class QLabel;
class QHBoxLayout;
class QPushButton;
class QTableWidget;
class TDMBase;

class AbaEventos : public QWidget {
    Q_OBJECT
public:
    using Evento = EventosEmpregado::Evento;
    struct Coluna {
        QString titulo;
        QString campo;
        bool cresce = false; // takes the room the other columns leave
    };

    AbaEventos(
        Evento evento, const QList<Coluna>& colunas, TDMBase& dm, zk::data::Connection& c, QWidget* parent = nullptr);

    // The employee's events (the tab entered); codigo 0: no employee.
    void carrega(int idCliente, int idEmpregado, const QString& nome);
    int linhas() const;
    QVariantMap linhaAtual() const; // empty when none

    void inclui(); // "&Inclui"
    void altera(); // "&Altera"
    void elimina(); // "&Elimina"

    QLabel* pEmpregado;
    QTableWidget* grade;
    QPushButton *bbInclui, *bbAltera, *bbElimina;

protected:
    // The form of an inclusion (`linha` empty) or alteration, over the header
    // values; it writes on its own save.
    virtual void abreFormulario(const QVariantMap& linha, const QVariantMap& cabecalho, bool inclusao) = 0;
    // The refusal of an inclusion without employee (title "ATENÇÃO").
    virtual QString semEmpregado() const = 0;
    QHBoxLayout* barra() const { return m_barra; }
    EventosEmpregado::Ambiente ambiente() const;
    QDateTime agora() const;

    TDMBase& m_dm;
    zk::data::Connection& m_c;
    int m_idCliente = 0;
    int m_idEmpregado = 0;
    QString m_nome;

private:
    void recarrega(int linha);

    Evento m_evento;
    QList<Coluna> m_colunas;
    QVector<QVariantMap> m_linhas;
    QHBoxLayout* m_barra;
};
