#pragma once
// `TfrmRelMedicos`: the professionals' listings, opened by the
// professionals registry's "Im&prime": the rows the registry shows
// ("Listagem"), or the active professionals grouped by city, all cities or
// one ("Agrupado por Cidade"). It builds the list and hands it to the
// registry's printing hook.

#include "core/screens/RegistryScreen.h"

#include <QDialog>

#include <functional>

class QGroupBox;
class QLineEdit;
class QRadioButton;
class TDMBase;

class TfrmRelMedicos : public QDialog {
    Q_OBJECT
public:
    using Lista = RegistryScreen::ListaImpressao;
    TfrmRelMedicos(TDMBase& dm, std::function<Lista()> listaDoCadastro, std::function<void(const Lista&)> imprime,
        QWidget* parent = nullptr);

    // The list for the options chosen (what "&Confirma" prints).
    Lista monta();

private:
    void tipoMudou();

    TDMBase& m_dm;
    std::function<Lista()> m_listaDoCadastro;
    std::function<void(const Lista&)> m_imprime;
    QRadioButton* rbListagem = nullptr;
    QRadioButton* rbCidade = nullptr;
    QGroupBox* gbCidade = nullptr;
    QLineEdit* edtCidade = nullptr;
    class QComboBox* cbEstado = nullptr;
};
