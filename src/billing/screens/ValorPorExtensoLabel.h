#pragma once
// The amount in words kept on a label: the receipt screen feeds it every
// amount typed and the label always shows the words of the last accepted
// one. The label is only referred to; once destroyed it is forgotten.

#include "billing/ValorPorExtenso.h"

#include <QLabel>
#include <QObject>
#include <QPointer>

class TValorPorExtenso : public QObject {
public:
    explicit TValorPorExtenso(QObject* parent = nullptr);

    Moeda valor() const { return m_valor; }
    // A negative amount throws zk::ValidationError and changes nothing.
    void setValor(Moeda valor);
    void setValor(double valor);
    QString moedaNoSingular() const { return m_opcoes.moedaNoSingular; }
    QString moedaNoPlural() const { return m_opcoes.moedaNoPlural; }
    // A name that differs from the current one only in case is ignored.
    void setMoedaNoSingular(const QString& nome);
    void setMoedaNoPlural(const QString& nome);
    Faturamento::TipoTexto tipoDoTexto() const { return m_opcoes.tipo; }
    void setTipoDoTexto(Faturamento::TipoTexto tipo);
    QLabel* labelAssociado() const { return m_label; }
    void setLabelAssociado(QLabel* label);
    QString texto() const { return m_texto; }

private:
    void atualiza(const QString& texto);

    Moeda m_valor;
    Faturamento::OpcoesExtenso m_opcoes;
    QString m_texto;
    QPointer<QLabel> m_label;
};
