#pragma once
// The client picker (title "Configuração do Cliente"), opened by the main
// window's F2: lists or searches the active clients (Seletores) and, on
// "&Confirma", makes the chosen client the operator's selected client in
// TDMBase (its context read by ClienteSelecionado) and in the parameter
// row. Its "tag" property is 1 once shown, so the caller always refreshes.
// A failed write of the parameter row is silent: the choice holds for this
// run.

#include "admin/Seletores.h"
#include "core/screens/Seletor.h"

class QCheckBox;
class QComboBox;
class TDMBase;

class TfrmClienteSel : public Seletor {
    Q_OBJECT
public:
    explicit TfrmClienteSel(TDMBase& dm, QWidget* parent = nullptr);

    QComboBox* cbPesquisa;
    QCheckBox* cgQualquer;
    QPushButton* bbBusca;

    bool modoLista() const { return m_modoLista; }
    const std::vector<Seletores::Cliente>& clientes() const { return m_clientes; }
    // "&Busca", as the button runs it.
    void busca();
    void confirma() override;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void textoDigitado(const QString& texto) override;
    // In search mode Enter is "&Busca", and what it found gets the focus.
    void enterNaPesquisa() override;

private:
    Seletores::Campo campo() const;
    void FormaPesquisa();
    void pesquisa(bool doBotao);
    void mostra(std::vector<Seletores::Cliente> clientes);

    TDMBase& m_dm;
    bool m_modoLista = false;
    bool m_aberto = false;
    std::vector<Seletores::Cliente> m_clientes;
};
