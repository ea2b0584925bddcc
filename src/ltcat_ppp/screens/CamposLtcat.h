#pragma once
// The boxes of an LTCAT function's fields, kept by column: the editor and
// the repetition dialog build theirs through one set, fill them from a row
// and read them back as column -> value. Yes/no answers are 1 "Sim" and 2
// "Não", the insalubrity grade 1 to 4, the methodology a mask of its two
// ticks (1 "Qualitativa", 2 "Quantitativa").

#include <QHash>
#include <QObject>
#include <QString>
#include <QVariantMap>

class QWidget;
namespace zk::grid {
class FormBuilder;
}

class CamposLtcat : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    QWidget* texto(zk::grid::FormBuilder& f, const char* nome, const char* coluna, const char* rotulo, int tamanho);
    QWidget* memo(zk::grid::FormBuilder& f, const char* nome, const char* coluna, const char* rotulo, int linhas = 3);
    QWidget* data(zk::grid::FormBuilder& f, const char* nome, const char* coluna, const char* rotulo);
    QWidget* simNao(zk::grid::FormBuilder& f, const char* nome, const char* coluna, const char* rotulo);
    QWidget* grau(zk::grid::FormBuilder& f, const char* nome, const char* coluna, const char* rotulo);
    QWidget* numero(zk::grid::FormBuilder& f, const char* nome, const char* coluna, const char* rotulo);
    // The two ticks of the methodology in one cell.
    void metodologia(zk::grid::FormBuilder& f, const char* coluna, const char* rotulo);

    void poe(const QVariantMap& linha);
    QVariantMap valores() const;
    QWidget* campo(const QString& coluna) const { return m_campos.value(coluna); }
    void habilita(bool sim);

signals:
    // A box changed by the operator (not by poe()).
    void mudou(const QString& coluna);

private:
    void liga(const QString& coluna, QWidget* w);
    QHash<QString, QWidget*> m_campos;
    QWidget* m_qualitativa = nullptr;
    QWidget* m_quantitativa = nullptr;
    QString m_colunaMetodologia;
    bool m_pondo = false;
};
