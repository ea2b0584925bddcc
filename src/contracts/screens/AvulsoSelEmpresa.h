#pragma once
// `TfrmAvulsoSelEmpresa`: the walk-in employees of a client, searched by the
// company they come from (EMPREGADO.NOME_CLIENTE) and the beginning of their
// name. "Seleciona" gives the chosen employee's code back (saida()) to the
// employee registry, which reopens its list on him.

#include "contracts/ClientesAvulsos.h"
#include "core/screens/Seletor.h"

#include <optional>

class QComboBox;
class TDMBase;

class TfrmAvulsoSelEmpresa : public Seletor {
    Q_OBJECT
public:
    TfrmAvulsoSelEmpresa(TDMBase& dm, int idCliente, QWidget* parent = nullptr);

    void busca();
    void confirma() override;
    // The employee chosen; nothing when none was.
    std::optional<int> saida() const { return m_escolhido; }

protected:
    void textoDigitado(const QString& texto) override;
    void showEvent(QShowEvent* e) override;
    void enterNaPesquisa() override;

private:
    TDMBase& m_dm;
    int m_idCliente = 0;
    bool m_aberto = false;
    std::optional<int> m_escolhido;
    QList<ClientesAvulsos::EmpregadoAvulso> m_achados;
    QComboBox* cbEmpresa = nullptr;
    QPushButton* bbBusca = nullptr;
};
